# A short bounded run of each libFuzzer harness over its seed corpus (fuzz/corpus/<name>/). The
# harnesses are built by scripts/build-fuzz (./test calls it) in their own clang build folder;
# where there is none the tests report themselves skipped. Label: fuzz.
set(HALFPIPE_FUZZ_BUILD_DIR "${CMAKE_SOURCE_DIR}/build-fuzz" CACHE PATH "Build folder of scripts/build-fuzz")
set(HALFPIPE_FUZZ_SECONDS 4 CACHE STRING "Seconds each fuzz test runs")
file(GLOB fuzz_harnesses CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/fuzz/*.cpp)
foreach(source ${fuzz_harnesses})
  get_filename_component(name ${source} NAME_WE)
  add_test(NAME fuzz_${name}_briefly
           COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/run_fuzzer.sh ${HALFPIPE_FUZZ_BUILD_DIR}/fuzz/fuzz_${name}
                   ${CMAKE_SOURCE_DIR}/fuzz/corpus/${name} ${CMAKE_CURRENT_BINARY_DIR}/fuzz_${name} ${HALFPIPE_FUZZ_SECONDS})
  set_tests_properties(fuzz_${name}_briefly PROPERTIES LABELS fuzz SKIP_RETURN_CODE 77 TIMEOUT 120)
endforeach()
