pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET GLOBAL sdl2)
set(HP_MODULE_DEPS engine_core engine_input engine_ui engine_services platform_input platform_gl packaging_icon PkgConfig::SDL2)
