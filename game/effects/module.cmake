set(HP_MODULE_DEPS engine_core engine_tween engine_particles engine_input engine_physics engine_render engine_ui engine_audio
    engine_feedback game_persistence)
