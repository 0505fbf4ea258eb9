set(HP_MODULE_DEPS engine_core engine_input engine_ui engine_spline engine_prefs engine_services game_gameflow game_ride
    game_track game_frontend game_menukit game_controls game_replay content_ads)
