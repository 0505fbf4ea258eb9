set(HP_TEST_DEPS content_scenes content_places)
