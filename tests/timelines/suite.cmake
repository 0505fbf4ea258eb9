# Timelines played by the real binary, headless, with a set wall clock and the state dump read
# back: the interstitial pass, rewarded videos, the video unlock, the rating prompt and waits
# across a daylight-saving change. Label: timelines.
if(NOT TARGET halfpipe)
  return()
endif()
add_executable(test_timelines ${CMAKE_CURRENT_LIST_DIR}/ads_timeline_test.cpp)
target_link_libraries(test_timelines PRIVATE test_support nlohmann_json::nlohmann_json GTest::gtest_main)
target_compile_definitions(test_timelines PRIVATE HALFPIPE_EXECUTABLE="$<TARGET_FILE:halfpipe>")
add_dependencies(test_timelines halfpipe)
gtest_discover_tests(test_timelines DISCOVERY_TIMEOUT 60 PROPERTIES LABELS "timelines" TIMEOUT 120)

# The prizes' timelines go through the game's own runner in the test's process: the command line
# (--clock, --set-pref, --replay) parsed as the binary parses it, the headless world stepped frame
# by frame on a real save, and the outcome read from the world and the save itself.
add_executable(test_prize_timelines ${CMAKE_CURRENT_LIST_DIR}/prize_timelines_test.cpp
                                    ${CMAKE_CURRENT_LIST_DIR}/timeline_run.cpp)
target_link_libraries(test_prize_timelines PRIVATE halfpipe_runners test_support GTest::gtest_main)
gtest_discover_tests(test_prize_timelines DISCOVERY_TIMEOUT 60 PROPERTIES LABELS "timelines" TIMEOUT 120)
