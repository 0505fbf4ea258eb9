#pragma once
// The game's key for an SDL key; KeyCode::None for keys the game does not read.
#include <SDL_keycode.h>

#include "engine/input/key_code.h"

namespace hp::platform {
KeyCode keyFromSdl(SDL_Keycode key);
}  // namespace hp::platform
