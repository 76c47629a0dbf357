# One GoogleTest binary per source folder (tests/<folder>/), and one CTest per simulator
# script (tests/**/NAME.sim, judged by tests/run-sim-script.sh against NAME.out and NAME.err
# beside it). Shared set-ups are .simh files, run only where a script includes them.
# GoogleTest is found by the top-level CMakeLists.txt, which includes this file only then.
include(GoogleTest)

set(QLM_TEST_ENV SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy QLM_DATA_DIR=${QLM_DATA_DIR})

file(GLOB QLM_TEST_FOLDERS LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/*)
foreach(dir ${QLM_TEST_FOLDERS})
  get_filename_component(folder ${dir} NAME)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  # tests/fuzz holds the fuzzers' programs and tests/support the shared fixtures.
  if(sources AND NOT folder STREQUAL "fuzz" AND NOT folder STREQUAL "support")
    add_executable(test_${folder} ${sources})
    target_link_libraries(test_${folder} PRIVATE qlm_headless GTest::gtest GTest::gmock GTest::gtest_main)
    target_compile_definitions(test_${folder} PRIVATE
      QLM_SOURCE_DIR="${CMAKE_SOURCE_DIR}" QLM_BINARY_DIR="${CMAKE_BINARY_DIR}")
    if(folder STREQUAL "platform")
      target_link_libraries(test_${folder} PRIVATE qlm_sdl)
      add_dependencies(test_${folder} quillomar)  # the program tests run the real binary
    elseif(folder STREQUAL "tools")
      target_link_libraries(test_${folder} PRIVATE qlm_sim)
    endif()
    add_dependencies(test_${folder} data)
    gtest_discover_tests(test_${folder}
      PROPERTIES ENVIRONMENT "${QLM_TEST_ENV}" TIMEOUT 120
      DISCOVERY_TIMEOUT 60)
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
