pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET GLOBAL sdl2)
set(HP_MODULE_DEPS engine_core engine_input PkgConfig::SDL2)
