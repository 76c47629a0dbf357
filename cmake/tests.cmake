# One GoogleTest binary per source folder (tests/<folder>/), and one CTest per simulator
# script (tests/**/NAME.sim, judged by tests/run-sim-script.sh against NAME.out and NAME.err
# beside it). Shared set-ups are .simh files, run only where a script includes them.
# GoogleTest is found by the top-level CMakeLists.txt, which includes this file only then.
include(GoogleTest)

# Each tree's tests keep their scratch files (GoogleTest's TempDir) in a folder of its own, so
# that trees and checkouts tested side by side never share a fixed name.
set(QLM_TEST_SCRATCH ${CMAKE_BINARY_DIR}/test-scratch/)
file(MAKE_DIRECTORY ${QLM_TEST_SCRATCH})
set(QLM_TEST_ENV SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy QLM_DATA_DIR=${QLM_DATA_DIR}
    TEST_TMPDIR=${QLM_TEST_SCRATCH})

# Each test case runs in a process of its own, so that `ctest -R` picks one and a crash names
# it; a tree may run each folder's program once instead ("folder"), as the sanitized tree
# does, where starting a process for every case cost as much as the cases themselves.
set(QLM_TEST_PROCESSES "case" CACHE STRING "One test process per case (case) or per folder (folder)")
set_property(CACHE QLM_TEST_PROCESSES PROPERTY STRINGS case folder)

# The test programs' own code is built for a quick build, unoptimised, with line tables for
# the reports (measured: GCC at -O0 in 60 % of -O1's time, clang under the sanitizers at -O0
# in half of -O1's). The game under test keeps the tree's flags.
set(QLM_TEST_PROGRAM_OPTIONS -O0 -g1)

# GoogleTest and GoogleMock are compiled once, into a precompiled header every test program
# takes. Named as system headers, so that nothing in it names a path of this checkout. (Clang
# is given it behind -Xclang, with its path as it is, so in a clone at another path the
# compiler cache serves GCC's test objects but not clang's.)
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/tests/precompiled.cpp
     CONTENT "// The object that carries the tests' precompiled header.\n")
add_library(qlm_test_pch OBJECT ${CMAKE_BINARY_DIR}/tests/precompiled.cpp)
# Every test takes SDL's and cairo's flags too, so that all of them can share the header.
target_link_libraries(qlm_test_pch PRIVATE PkgConfig::SDL2 PkgConfig::CAIRO GTest::gtest
                      GTest::gmock)
target_compile_options(qlm_test_pch PRIVATE ${QLM_TEST_PROGRAM_OPTIONS})
target_precompile_headers(qlm_test_pch PRIVATE <gtest/gtest.h> <gmock/gmock.h>)

# The tests of these folders build from their own folder and the headless platform, without
# the game, so that a tree that runs only them (TSan's) compiles only those folders. Every
# other folder's tests use the game's fixtures (tests/support/).
set(QLM_TESTED_ALONE base display sound)

file(GLOB QLM_TEST_FOLDERS LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/*)
foreach(dir ${QLM_TEST_FOLDERS})
  get_filename_component(folder ${dir} NAME)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  # tests/fuzz holds the fuzzers' programs and tests/support the shared fixtures.
  if(sources AND NOT folder STREQUAL "fuzz" AND NOT folder STREQUAL "support")
    # A folder's tests compile as one source, in half the time of one by one: the names a test
    # file keeps to itself must differ from its folder's other files'. The source includes
    # them by their paths in the source tree, so it reads the same in every clone.
    set(unity ${CMAKE_BINARY_DIR}/tests/${folder}.cpp)
    set(includes "")
    foreach(source ${sources})
      file(RELATIVE_PATH source ${CMAKE_SOURCE_DIR} ${source})
      string(APPEND includes "#include \"${source}\"\n")
    endforeach()
    file(CONFIGURE OUTPUT ${unity} CONTENT "${includes}")
    set_source_files_properties(${sources} PROPERTIES HEADER_FILE_ONLY ON)
    add_executable(test_${folder} ${unity} ${sources})
    target_compile_options(test_${folder} PRIVATE ${QLM_TEST_PROGRAM_OPTIONS})
    target_precompile_headers(test_${folder} REUSE_FROM qlm_test_pch)
    # Tests may include anything, SDL and cairo too.
    target_include_directories(test_${folder} PRIVATE ${CMAKE_SOURCE_DIR})
    target_link_libraries(test_${folder} PRIVATE qlm_headless PkgConfig::SDL2 PkgConfig::CAIRO
                          GTest::gtest GTest::gmock GTest::gtest_main)
    if(folder IN_LIST QLM_TESTED_ALONE)
      target_link_libraries(test_${folder} PRIVATE qlm_${folder})
    else()
      target_link_libraries(test_${folder} PRIVATE qlm_game)
    endif()
    if(folder STREQUAL "platform")
      target_link_libraries(test_${folder} PRIVATE qlm_platform qlm_sdl)
      add_dependencies(test_${folder} quillomar)  # the program tests run the real binary
    elseif(folder STREQUAL "tools")
      target_link_libraries(test_${folder} PRIVATE qlm_sim)
    endif()
    add_dependencies(test_${folder} data)
    # Named after their folder, as the scripts' tests are: `ctest -R combat/` runs a folder's.
    if(QLM_TEST_PROCESSES STREQUAL "folder")
      add_test(NAME ${folder}/all COMMAND test_${folder})
      set_tests_properties(${folder}/all PROPERTIES ENVIRONMENT "${QLM_TEST_ENV}" TIMEOUT 900)
    else()
      gtest_discover_tests(test_${folder} TEST_PREFIX ${folder}/
        PROPERTIES ENVIRONMENT "${QLM_TEST_ENV}" TIMEOUT 120
        DISCOVERY_TIMEOUT 60)
    endif()
  endif()
endforeach()

file(GLOB_RECURSE QLM_SIM_SCRIPTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/*.sim)
foreach(script ${QLM_SIM_SCRIPTS})
  file(RELATIVE_PATH name ${CMAKE_SOURCE_DIR}/tests ${script})
  add_test(NAME sim/${name}
    COMMAND bash ${CMAKE_SOURCE_DIR}/tests/run-sim-script.sh $<TARGET_FILE:quillomar-sim>
            ${QLM_DATA_DIR} ${script})
  set_tests_properties(sim/${name} PROPERTIES ENVIRONMENT "${QLM_TEST_ENV}" TIMEOUT 120)
endforeach()

# Scripts whose run leaves files to hold byte for byte: NAME.FILE.hex beside NAME.sim.
file(GLOB_RECURSE QLM_LEFT_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/*.hex)
set(QLM_LEFT_FILE_SCRIPTS)
foreach(hex ${QLM_LEFT_FILES})
  get_filename_component(dir ${hex} DIRECTORY)
  get_filename_component(base ${hex} NAME_WE)
  list(APPEND QLM_LEFT_FILE_SCRIPTS ${dir}/${base}.sim)
endforeach()
list(REMOVE_DUPLICATES QLM_LEFT_FILE_SCRIPTS)
foreach(script ${QLM_LEFT_FILE_SCRIPTS})
  file(RELATIVE_PATH name ${CMAKE_SOURCE_DIR}/tests ${script})
  add_test(NAME files/${name}
    COMMAND bash ${CMAKE_SOURCE_DIR}/tests/frontend/check-left-files.sh
            $<TARGET_FILE:quillomar-sim> ${QLM_DATA_DIR} ${script})
  set_tests_properties(files/${name} PROPERTIES ENVIRONMENT "${QLM_TEST_ENV}" TIMEOUT 120)
endforeach()
