set(HP_MODULE_DEPS engine_core SQLite::SQLite3)
