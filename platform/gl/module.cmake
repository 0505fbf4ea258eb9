pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET GLOBAL epoxy)
set(HP_MODULE_DEPS engine_core engine_render engine_ui engine_services engine_particles engine_prefs platform_text)
set(HP_MODULE_PRIVATE_DEPS PkgConfig::EPOXY)
