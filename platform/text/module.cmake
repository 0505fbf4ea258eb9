set(HP_MODULE_DEPS engine_core)
