set(HP_TEST_DEPS SQLite::SQLite3)
