pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET GLOBAL sdl2)
set(HP_MODULE_DEPS engine_core engine_audio)
set(HP_MODULE_PRIVATE_DEPS PkgConfig::SDL2)
