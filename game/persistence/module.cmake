set(HP_MODULE_DEPS engine_core engine_prefs engine_ui engine_audio)
