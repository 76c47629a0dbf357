# libFuzzer programs, one for each kind of outside input so that each grows its own corpus:
# the data files' loaders, "hiscore.dat", the simulator's scripts and recorded games. The
# build makes their seed corpora and the dictionaries in fuzz-corpus/ from the data files,
# with the kept findings of tests/fuzz/regressions/ among them. tests/fuzz/README.md tells
# how to run them; scripts/fuzz.sh runs them all.
foreach(name loaders hiscores script recording)
  add_executable(fuzz_${name} tests/fuzz/fuzz_${name}.cpp)
  target_include_directories(fuzz_${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
endforeach()
target_link_libraries(fuzz_loaders PRIVATE qlm_game)
target_link_libraries(fuzz_hiscores PRIVATE qlm_game qlm_headless)
target_link_libraries(fuzz_recording PRIVATE qlm_platform qlm_headless)
target_link_libraries(fuzz_script PRIVATE qlm_sim)
target_compile_definitions(fuzz_script PRIVATE QLM_DEFAULT_DATA_DIR="${QLM_DATA_DIR}")

# Made anew on every build, from the data files as they are then; the fuzzers add what they
# find to a folder of their own (scripts/fuzz.sh).
add_custom_target(fuzz_corpus ALL
  COMMAND bash ${CMAKE_SOURCE_DIR}/tests/fuzz/seed-corpus.sh ${CMAKE_SOURCE_DIR} ${QLM_DATA_DIR}
          ${CMAKE_BINARY_DIR}/fuzz-corpus
  COMMENT "Making the fuzzers' seed corpora"
  VERBATIM)
add_dependencies(fuzz_corpus data)
