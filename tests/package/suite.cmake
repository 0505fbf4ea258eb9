# Shipping: the icon drawing, and the Debian package built by CPack from what was just built,
# unpacked and checked (files, validators, dependencies, a headless run). Label: package.
if(NOT TARGET halfpipe OR NOT TARGET packaging_icon)
  return()
endif()

add_executable(test_packaging_icon ${CMAKE_CURRENT_LIST_DIR}/icon_canvas_test.cpp)
target_link_libraries(test_packaging_icon PRIVATE packaging_icon GTest::gtest_main)
gtest_discover_tests(test_packaging_icon DISCOVERY_TIMEOUT 60 PROPERTIES LABELS "package")

add_test(NAME package_debian
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/package_test.sh ${CMAKE_BINARY_DIR} ${CMAKE_BINARY_DIR}/package_test
                 ${HALFPIPE_APP_ID} ${PROJECT_VERSION})
set_tests_properties(package_debian PROPERTIES LABELS package SKIP_RETURN_CODE 77 TIMEOUT 300)
