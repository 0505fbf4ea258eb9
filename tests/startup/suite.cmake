# The real binary's start with saves it cannot use as found: the player is told on screen (an
# alert queued before the first frame), and the run goes on. Label: startup.
if(NOT TARGET halfpipe)
  return()
endif()
foreach(case damaged second_copy not_a_file)
  add_test(NAME startup_tells_the_player_of_a_${case}_save
           COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/save_notice.sh $<TARGET_FILE:halfpipe> ${case}
                   ${CMAKE_CURRENT_BINARY_DIR}/save_notice_${case})
  set_tests_properties(startup_tells_the_player_of_a_${case}_save PROPERTIES LABELS startup TIMEOUT 60)
endforeach()
