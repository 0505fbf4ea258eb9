set(HP_MODULE_DEPS engine_core engine_prefs engine_ui engine_audio)
set(HALFPIPE_PRIVACY_URL "https://example.org/halfpipe/privacy" CACHE STRING
    "The privacy policy the settings' link opens")
set(HP_MODULE_DEFINITIONS "HALFPIPE_PRIVACY_URL=\"${HALFPIPE_PRIVACY_URL}\"")
