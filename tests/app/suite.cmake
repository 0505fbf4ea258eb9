# The command line of the real binary: each way of calling it, its exit code and what it says.
# The binary runs as a child with no display, as a player's terminal might be. Label: app.
if(NOT TARGET halfpipe)
  return()
endif()
add_executable(test_app_command_line ${CMAKE_CURRENT_LIST_DIR}/command_line_test.cpp)
target_link_libraries(test_app_command_line PRIVATE test_support GTest::gtest GTest::gtest_main)
target_compile_definitions(test_app_command_line PRIVATE HALFPIPE_BINARY="$<TARGET_FILE:halfpipe>")
add_dependencies(test_app_command_line halfpipe)
gtest_discover_tests(test_app_command_line DISCOVERY_TIMEOUT 60 PROPERTIES LABELS "app")
