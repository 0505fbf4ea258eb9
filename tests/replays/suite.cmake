# The real binary keeps the best run of a place as a replay file, plays it again headless to the
# same end without writing a byte to the save, and refuses a damaged or foreign file with its line.
# Label: replay.
if(NOT TARGET halfpipe)
  return()
endif()
add_test(NAME replay_best_run_plays_again_and_leaves_the_save
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/best_run.sh $<TARGET_FILE:halfpipe> ${CMAKE_CURRENT_BINARY_DIR}/best_run)
set_tests_properties(replay_best_run_plays_again_and_leaves_the_save PROPERTIES LABELS replay TIMEOUT 120)
