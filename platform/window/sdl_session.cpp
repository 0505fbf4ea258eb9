/*
 * Starts SDL's events, which must succeed, then game controllers, which may fail; SDL_Quit in the
 * destructor ends both together.
 */
#include "platform/window/sdl_session.h"

#include <SDL.h>

#include "engine/core/debug.h"

namespace hp::platform {

SdlSession::SdlSession() {
  if (SDL_Init(SDL_INIT_EVENTS) != 0) {
    error_ = SDL_GetError();
    return;
  }
  ok_ = true;
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    Debug::warning(std::string("Gamepads are not available: ") + SDL_GetError());
  }
}

SdlSession::~SdlSession() { SDL_Quit(); }

}  // namespace hp::platform
