set(HP_MODULE_DEPS engine_core engine_render engine_anim engine_physics engine_tween engine_prefs game_ride game_track
    game_persistence game_replay)
