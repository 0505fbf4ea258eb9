# The module rules (see dependency_check.h) checked over the source tree, and the checker's own
# tests, which plant broken includes and declarations in a small tree of their own.
add_library(dependency_check STATIC ${CMAKE_CURRENT_LIST_DIR}/dependency_check.cpp)
target_include_directories(dependency_check PUBLIC ${CMAKE_SOURCE_DIR})

add_executable(check_module_dependencies ${CMAKE_CURRENT_LIST_DIR}/check_main.cpp)
target_link_libraries(check_module_dependencies PRIVATE dependency_check)
add_test(NAME module_dependencies COMMAND check_module_dependencies ${CMAKE_SOURCE_DIR})
set_tests_properties(module_dependencies PROPERTIES LABELS "dependencies")

add_executable(test_dependency_check ${CMAKE_CURRENT_LIST_DIR}/dependency_check_test.cpp)
target_link_libraries(test_dependency_check PRIVATE dependency_check GTest::gtest GTest::gtest_main)
target_include_directories(test_dependency_check PRIVATE ${CMAKE_SOURCE_DIR})
gtest_discover_tests(test_dependency_check DISCOVERY_TIMEOUT 60 PROPERTIES LABELS "dependencies")
