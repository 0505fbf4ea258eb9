set(HP_MODULE_DEPS engine_core engine_ui engine_services)
