# Google Benchmark programs, one per file of bench/. The library is found by the top-level
# CMakeLists.txt, which includes this file only then. Benchmarks may include anything.
file(GLOB QLM_BENCH_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/*.cpp)
foreach(source ${QLM_BENCH_SOURCES})
  get_filename_component(name ${source} NAME_WE)
  add_executable(bench_${name} ${source})
  target_include_directories(bench_${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(bench_${name} PRIVATE qlm_game qlm_headless benchmark::benchmark
                        benchmark::benchmark_main)
endforeach()
