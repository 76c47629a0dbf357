# The real program played in a window: tests/e2e/play_in_a_window.sh starts it under Xvfb on
# a 1280 x 720 screen and plays it with xdotool from the intro to the quit button: on a bare
# X server and under a window manager, through the window surface, and once through SDL's
# renderer; and once recorded, then replayed in the simulator and shown again in the window
# (tests/e2e/replay_recorded_game.sh). Each is skipped, saying why, where Xvfb, xdotool,
# openbox, X11's library or libpng is missing. The screenshots stay in e2e/<test name>/.
# Under the sanitizers the two ways of presenting are played, the window surface bare and
# SDL's renderer managed, with the software renderer standing for OpenGL and its window
# surface kept off OpenGL too (Mesa keeps blocks to the end in a library unloaded before
# LeakSanitizer looks, where no suppression can name them); the window manager and the
# recording add nothing there that the suite's own tests of them do not hold.
# tests/e2e/window_options.sh starts the game in a window as its quillomar.ini says, with
# integer scaling, and switches it with F11, once bare through the window surface and once
# managed through SDL's renderer; in the plain suite only, as the sanitized trees' own tests
# of the letterbox, the scaler and the window's modes hold what it would add there.
#
# The tests look at the screen through x_screen (tests/support/x_screen.cpp), which takes the
# root window with Xlib and samples, compares and measures it in the one process: for each of
# the some forty looks a run takes, ImageMagick ran four programs (0.17 to 0.24 CPU-s), x_screen
# runs once (0.04 CPU-s). It is the tests' instrument, not the game under test, so every tree
# builds it without the sanitizers: it neither slows the looks nor has Xlib's blocks kept to
# the end taken for leaks.
# What x_screen measures is held to ImageMagick's figures by a test that needs no display.
add_executable(x_screen_test tests/support/x_screen_test.cpp)
target_compile_options(x_screen_test PRIVATE ${QLM_TEST_PROGRAM_OPTIONS})
target_precompile_headers(x_screen_test REUSE_FROM qlm_test_pch)
# SDL's and cairo's flags too, as the precompiled header was made with them.
target_link_libraries(x_screen_test PRIVATE PkgConfig::SDL2 PkgConfig::CAIRO GTest::gtest
                      GTest::gmock GTest::gtest_main)
add_test(NAME e2e/x_screen_measures COMMAND x_screen_test)

# Its pictures go through libpng (Debian's libcairo2-dev brings libpng-dev, as libsdl2-dev
# brings libx11-dev), not cairo, which the include table keeps to display/ and the tools.
find_package(X11)
find_package(PNG)
set(QLM_X_SCREEN "")
if(X11_FOUND AND PNG_FOUND)
  add_executable(x_screen tests/support/x_screen.cpp)
  target_link_libraries(x_screen PRIVATE X11::X11 PNG::PNG)
  foreach(property COMPILE_OPTIONS LINK_OPTIONS)
    get_target_property(options x_screen ${property})
    if(options)
      list(FILTER options EXCLUDE REGEX "sanitize")
      set_target_properties(x_screen PROPERTIES ${property} "${options}")
    endif()
  endforeach()
  set(QLM_X_SCREEN $<TARGET_FILE:x_screen>)
endif()
# Each run: its name, the script, the script's option, then its environment's variables.
set(QLM_E2E_RUNS
  "play_in_a_window|play_in_a_window|"
  "play_in_a_window_renderer|play_in_a_window|--wm|SDL_RENDER_DRIVER=software|SDL_FRAMEBUFFER_ACCELERATION=0")
if(NOT QLM_SANITIZE)
  set(QLM_E2E_RUNS
    "play_in_a_window|play_in_a_window|"
    "play_in_a_window_managed|play_in_a_window|--wm"
    "play_in_a_window_renderer|play_in_a_window|--wm|SDL_RENDER_DRIVER=opengl"
    "record_in_a_window|play_in_a_window|--record"
    "window_options|window_options|"
    "window_options_managed|window_options|--wm|SDL_RENDER_DRIVER=software")
endif()
foreach(run ${QLM_E2E_RUNS})
  string(REPLACE "|" ";" fields "${run}")
  list(GET fields 0 name)
  list(GET fields 1 script)
  list(GET fields 2 option)
  list(LENGTH fields count)
  set(environment)
  if(count GREATER 3)
    list(SUBLIST fields 3 -1 environment)
  endif()
  add_test(NAME e2e/${name}
    COMMAND bash ${CMAKE_SOURCE_DIR}/tests/e2e/${script}.sh ${option}
            $<TARGET_FILE:quillomar> $<TARGET_FILE:quillomar-sim> ${QLM_DATA_DIR}
            ${CMAKE_BINARY_DIR}/e2e/${name})
  set_tests_properties(e2e/${name} PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 600
    COST 1000  # the longest tests: start them first
    ENVIRONMENT "QLM_X_SCREEN=${QLM_X_SCREEN};${environment}")
endforeach()
