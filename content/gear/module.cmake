set(HP_MODULE_DEPS game_frontend game_ride)
