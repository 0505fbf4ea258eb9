set(HP_TEST_DEPS game_persistence)
