# The real program played in a window: tests/e2e/play_in_a_window.sh starts it under Xvfb and
# plays it with xdotool from the intro to the quit button. It is skipped, saying why, where
# Xvfb, xdotool or ImageMagick is missing. Its screenshots stay in e2e/play_in_a_window/.
add_test(NAME e2e/play_in_a_window
  COMMAND bash ${CMAKE_SOURCE_DIR}/tests/e2e/play_in_a_window.sh $<TARGET_FILE:quillomar>
          $<TARGET_FILE:quillomar-sim> ${QLM_DATA_DIR} ${CMAKE_BINARY_DIR}/e2e/play_in_a_window)
set_tests_properties(e2e/play_in_a_window PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 600
  COST 1000)  # the longest test: start it first
