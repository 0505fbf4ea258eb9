set(HP_MODULE_DEPS engine_core engine_prefs engine_services engine_ui engine_render game_persistence game_menukit)
# Where sharing goes: the share page the store link is appended to, and the game's store page.
set(HALFPIPE_SHARE_URL "https://www.facebook.com/sharer/sharer.php?u=" CACHE STRING
    "The share page the game's store link is appended to")
set(HALFPIPE_STORE_URL "https://example.org/halfpipe/get" CACHE STRING "The game's store page, which sharing passes on")
set(HP_MODULE_DEFINITIONS "HALFPIPE_SHARE_URL=\"${HALFPIPE_SHARE_URL}\"" "HALFPIPE_STORE_URL=\"${HALFPIPE_STORE_URL}\"")
