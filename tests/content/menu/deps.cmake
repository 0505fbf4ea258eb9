set(HP_TEST_DEPS content_scenes platform_text)
