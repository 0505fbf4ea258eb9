set(HP_MODULE_DEPS engine_core engine_render engine_anim engine_ui engine_audio engine_feedback engine_tween engine_input engine_prefs
    game_menukit game_frontend game_effects game_gameflow game_persistence game_ride game_stage game_monetisation
    content_riders content_places content_hud content_sounds content_gear game_controls)
