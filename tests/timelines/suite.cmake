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
