set(HP_TEST_DEPS content_autoplay)
