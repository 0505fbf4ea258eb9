set(HP_MODULE_DEPS glm::glm spdlog::spdlog)
