set(HP_MODULE_DEPS engine_core)
set(HP_MODULE_PRIVATE_DEPS SQLite::SQLite3 Threads::Threads)
