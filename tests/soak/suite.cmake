# Ten minutes of autoplay in the headless runner: many runs, each recorded and some watched again
# to the same end, interstitials shown and closed, prizes collected, the balance equal to the coins
# earned (runs, rewarded videos and prizes) less the coins spent, and no memory growth in the second
# half.
add_test(NAME soak_ten_minutes_of_autoplay
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/soak.sh $<TARGET_FILE:halfpipe> ${CMAKE_BINARY_DIR}/soak)
set_tests_properties(soak_ten_minutes_of_autoplay PROPERTIES LABELS "soak" TIMEOUT 600)
if(HALFPIPE_SANITIZE)
  # AddressSanitizer holds freed memory in quarantine, so peak memory grows by design there; its
  # leak checker at exit stands in for the memory comparison.
  set_tests_properties(soak_ten_minutes_of_autoplay PROPERTIES ENVIRONMENT "SOAK_SKIP_MEMORY_CHECK=1")
endif()
