# Google Benchmark programs, one per file of bench/.
find_package(benchmark REQUIRED)
file(GLOB QLM_BENCH_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/*.cpp)
foreach(source ${QLM_BENCH_SOURCES})
  get_filename_component(name ${source} NAME_WE)
  add_executable(bench_${name} ${source})
  target_link_libraries(bench_${name} PRIVATE qlm_headless benchmark::benchmark benchmark::benchmark_main)
endforeach()
