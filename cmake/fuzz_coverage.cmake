# The coverage the fuzzers steer by, compiled into the code tests/fuzz/coverage.txt names. The
# list is handed to clang under a name made of its content, so that a changed list changes the
# compile flags: the objects are compiled anew, and the compiler cache, which does not read the
# list, keys them apart. (configure_file runs CMake again when the list changes.)
set(QLM_FUZZ_COVERAGE_LIST ${CMAKE_SOURCE_DIR}/tests/fuzz/coverage.txt)
file(MD5 ${QLM_FUZZ_COVERAGE_LIST} qlm_fuzz_coverage_hash)
set(QLM_FUZZ_COVERAGE_NAMED ${CMAKE_BINARY_DIR}/fuzz-coverage/${qlm_fuzz_coverage_hash}.txt)
configure_file(${QLM_FUZZ_COVERAGE_LIST} ${QLM_FUZZ_COVERAGE_NAMED} COPYONLY)
add_compile_options(-fsanitize=fuzzer-no-link
                    -fsanitize-coverage-allowlist=${QLM_FUZZ_COVERAGE_NAMED})
