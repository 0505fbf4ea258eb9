pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
set(HP_MODULE_DEPS engine_core)
set(HP_MODULE_PRIVATE_DEPS PkgConfig::BULLET)
