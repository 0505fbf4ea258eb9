set(HP_MODULE_DEPS engine_core engine_input engine_ui)
set(HP_MODULE_PRIVATE_DEPS engine_prefs SQLite::SQLite3 Threads::Threads)
