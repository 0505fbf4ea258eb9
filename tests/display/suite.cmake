# Display tests: the real binary under Xvfb with Mesa's software renderer, screenshots of the
# built-in display test scenes checked pixel by pixel. Label: display.
if(NOT TARGET halfpipe OR NOT HALFPIPE_PLATFORM)
  return()
endif()

add_executable(check_screenshot ${CMAKE_CURRENT_LIST_DIR}/check_screenshot.cpp)
target_include_directories(check_screenshot SYSTEM PRIVATE /usr/include)

set(display_dir ${CMAKE_CURRENT_LIST_DIR})
foreach(variant "DisplayTest;quality" "DisplayTestLow;low" "DisplayTestDialog;dialog")
  list(GET variant 0 scene)
  list(GET variant 1 mode)
  add_test(NAME display_${scene}
           COMMAND sh ${display_dir}/run_display_test.sh $<TARGET_FILE:halfpipe> $<TARGET_FILE:check_screenshot>
                   ${scene} ${CMAKE_CURRENT_BINARY_DIR}/${scene}.png ${mode})
  set_tests_properties(display_${scene} PROPERTIES LABELS display SKIP_RETURN_CODE 77 TIMEOUT 120)
endforeach()

add_test(NAME display_without_a_screen COMMAND sh ${display_dir}/run_without_display.sh $<TARGET_FILE:halfpipe>)
set_tests_properties(display_without_a_screen PROPERTIES LABELS display TIMEOUT 60)
