# The coverage the fuzzers steer by, compiled into the code tests/fuzz/coverage.txt names. The
# list is handed to clang under a name made of its content, so that a changed list changes the
# compile flags: the objects are compiled anew, and the compiler cache, which does not read the
# list, keys them apart.
set(list ${CMAKE_SOURCE_DIR}/tests/fuzz/coverage.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${list})
file(MD5 ${list} content)
set(named ${CMAKE_BINARY_DIR}/fuzz-coverage/${content}.txt)
configure_file(${list} ${named} COPYONLY)
add_compile_options(-fsanitize=fuzzer-no-link -fsanitize-coverage-allowlist=${named})
