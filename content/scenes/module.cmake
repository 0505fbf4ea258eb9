set(HP_MODULE_DEPS engine_core engine_render engine_ui engine_audio engine_feedback engine_tween engine_prefs
    game_gameflow game_frontend game_ride game_track game_persistence game_menukit game_monetisation
    content_riders content_effects content_hud content_sounds content_places content_menu content_ads content_gear)
