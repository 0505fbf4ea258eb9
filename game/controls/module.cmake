set(HP_MODULE_DEPS engine_core engine_input engine_prefs)
