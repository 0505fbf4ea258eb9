set(HP_MODULE_DEPS engine_input game_frontend game_ride)
