# Display tests: the game's program under Xvfb with Mesa's software renderer, screenshots of the
# display test scenes checked pixel by pixel. The scenes live here, in a binary of the tests'
# own built on the game's runners; the shipping binary does not carry them. Label: display.
if(NOT TARGET halfpipe OR NOT HALFPIPE_PLATFORM)
  return()
endif()

add_library(display_test_scenes STATIC ${CMAKE_CURRENT_LIST_DIR}/display_test_scene.cpp)
target_include_directories(display_test_scenes PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(display_test_scenes PUBLIC engine)
add_executable(halfpipe_display_scenes ${CMAKE_CURRENT_LIST_DIR}/display_main.cpp)
target_link_libraries(halfpipe_display_scenes PRIVATE halfpipe_runners display_test_scenes)

add_executable(check_screenshot ${CMAKE_CURRENT_LIST_DIR}/check_screenshot.cpp)
target_include_directories(check_screenshot SYSTEM PRIVATE /usr/include)

set(display_dir ${CMAKE_CURRENT_LIST_DIR})
foreach(variant "DisplayTest;quality" "DisplayTestLow;low" "DisplayTestDialog;dialog")
  list(GET variant 0 scene)
  list(GET variant 1 mode)
  add_test(NAME display_${scene}
           COMMAND sh ${display_dir}/run_display_test.sh $<TARGET_FILE:halfpipe_display_scenes>
                   $<TARGET_FILE:check_screenshot>
                   ${scene} ${CMAKE_CURRENT_BINARY_DIR}/${scene}.png ${mode})
  set_tests_properties(display_${scene} PROPERTIES LABELS display SKIP_RETURN_CODE 77 TIMEOUT 120)
endforeach()

add_test(NAME display_without_a_screen COMMAND sh ${display_dir}/run_without_display.sh $<TARGET_FILE:halfpipe>)
set_tests_properties(display_without_a_screen PROPERTIES LABELS display TIMEOUT 60)

# The shipping binary knows only the game's scenes.
add_test(NAME display_scenes_are_not_shipped
         COMMAND sh ${display_dir}/run_unknown_scene.sh $<TARGET_FILE:halfpipe> DisplayTest)
set_tests_properties(display_scenes_are_not_shipped PROPERTIES LABELS display TIMEOUT 60)

# Sharing in a real window saves a picture of the screen beside the save.
add_test(NAME display_share_saves_a_picture
         COMMAND sh ${display_dir}/run_share_picture_test.sh $<TARGET_FILE:halfpipe> ${CMAKE_CURRENT_BINARY_DIR}/share)
set_tests_properties(display_share_saves_a_picture PROPERTIES LABELS display SKIP_RETURN_CODE 77 TIMEOUT 120)

# The window writes --dump-state as the headless runner does.
add_test(NAME display_dump_state_in_the_window
         COMMAND sh ${display_dir}/run_dump_state.sh $<TARGET_FILE:halfpipe> ${CMAKE_CURRENT_BINARY_DIR}/dump_state)
set_tests_properties(display_dump_state_in_the_window PROPERTIES LABELS display SKIP_RETURN_CODE 77 TIMEOUT 120)

# The quality setting reaches the picture: shadows with it on, none with it off.
add_executable(compare_quality ${CMAKE_CURRENT_LIST_DIR}/compare_quality.cpp)
target_include_directories(compare_quality SYSTEM PRIVATE /usr/include)
add_test(NAME display_quality_setting
         COMMAND sh ${display_dir}/run_quality_test.sh $<TARGET_FILE:halfpipe> $<TARGET_FILE:compare_quality>
                 ${CMAKE_CURRENT_BINARY_DIR}/quality)
set_tests_properties(display_quality_setting PROPERTIES LABELS display SKIP_RETURN_CODE 77 TIMEOUT 180)

if(HALFPIPE_SANITIZE)
  # Mesa unloads its driver when the window closes, before the leak check at exit: what the driver
  # keeps for the process then looks leaked, from an unknown module no rule can name. Preloaded,
  # the driver stays mapped and what it keeps stays reachable (the sanitizer's runtime must come
  # first in the list). What D-Bus and Mesa keep beyond that is suppressed by lsan.supp, which
  # names only their libraries.
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libasan.so OUTPUT_VARIABLE asan_runtime
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  find_file(mesa_software_driver swrast_dri.so PATHS /usr/lib/x86_64-linux-gnu/dri /usr/lib/aarch64-linux-gnu/dri
            /usr/lib64/dri /usr/lib/dri NO_DEFAULT_PATH)
  set(display_environment "LSAN_OPTIONS=suppressions=${display_dir}/lsan.supp")
  if(mesa_software_driver AND EXISTS "${asan_runtime}")
    list(APPEND display_environment "HALFPIPE_DISPLAY_PRELOAD=${asan_runtime} ${mesa_software_driver}")
  endif()
  # Every display test; a script that opens the window passes HALFPIPE_DISPLAY_PRELOAD on to it.
  get_property(display_tests DIRECTORY PROPERTY TESTS)
  list(FILTER display_tests INCLUDE REGEX "^display_")
  set_tests_properties(${display_tests} PROPERTIES ENVIRONMENT "${display_environment}")
endif()
