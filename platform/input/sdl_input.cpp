#include "platform/input/sdl_input.h"

#include <SDL_gamecontroller.h>

#include "engine/core/debug.h"
#include "platform/input/sdl_keys.h"

namespace hp::platform {

Vec2 pointerPixels(float windowX, float windowY, const SurfaceSize& s) {
  return {windowX * s.dpiScale, float(s.pixelHeight) - windowY * s.dpiScale};
}

Vec2 touchPixels(float fractionX, float fractionY, const SurfaceSize& s) {
  return {fractionX * float(s.pixelWidth), (1.0f - fractionY) * float(s.pixelHeight)};
}

SdlInput::~SdlInput() {
  for (auto& [id, controller] : controllers_) SDL_GameControllerClose(controller);
}

namespace {
int mouseButtonIndex(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}

bool padButton(Uint8 sdlButton, PadButton& out) {
  switch (sdlButton) {
    case SDL_CONTROLLER_BUTTON_A: out = PadButton::South; return true;
    case SDL_CONTROLLER_BUTTON_B: out = PadButton::East; return true;
    case SDL_CONTROLLER_BUTTON_START: out = PadButton::Start; return true;
    case SDL_CONTROLLER_BUTTON_BACK: out = PadButton::Back; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: out = PadButton::DpadUp; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: out = PadButton::DpadDown; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: out = PadButton::DpadLeft; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: out = PadButton::DpadRight; return true;
    default: return false;
  }
}
}  // namespace

bool SdlInput::handle(const SDL_Event& e, InputSystem& input, const SurfaceSize& surface) {
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (e.key.repeat) return true;
      const KeyCode key = keyFromSdl(e.key.keysym.sym);
      if (key == KeyCode::None) return true;
      e.type == SDL_KEYDOWN ? input.pressKey(key) : input.releaseKey(key);
      return true;
    }
    case SDL_MOUSEMOTION:
      input.setMousePosition(pointerPixels(float(e.motion.x), float(e.motion.y), surface));
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const int button = mouseButtonIndex(e.button.button);
      if (button < 0) return true;
      input.setMousePosition(pointerPixels(float(e.button.x), float(e.button.y), surface));
      e.type == SDL_MOUSEBUTTONDOWN ? input.pressMouseButton(button) : input.releaseMouseButton(button);
      return true;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                               : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                        : TouchPhase::Moved;
      // Finger ids are 64-bit and device-wide; the low bits are unique among fingers down.
      input.touch(int(e.tfinger.fingerId & 0x7fffffff), phase, touchPixels(e.tfinger.x, e.tfinger.y, surface));
      return true;
    }
    case SDL_CONTROLLERDEVICEADDED: {
      if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which)) {
        const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
        controllers_[id] = pad;
        input.setGamepadCount(int(controllers_.size()));
        Debug::log(std::string("Gamepad connected: ") +
                   (SDL_GameControllerName(pad) ? SDL_GameControllerName(pad) : "unnamed"));
      }
      return true;
    }
    case SDL_CONTROLLERDEVICEREMOVED: {
      auto it = controllers_.find(e.cdevice.which);
      if (it != controllers_.end()) {
        SDL_GameControllerClose(it->second);
        controllers_.erase(it);
        input.setGamepadCount(int(controllers_.size()));
        pad_.releaseAll(input);
        Debug::log("Gamepad disconnected");
      }
      return true;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      PadButton button;
      if (padButton(e.cbutton.button, button)) pad_.button(button, e.type == SDL_CONTROLLERBUTTONDOWN, input);
      return true;
    }
    case SDL_CONTROLLERAXISMOTION: {
      const float value = float(e.caxis.value) / 32767.0f;
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) pad_.axis(PadAxis::LeftX, value, input);
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) pad_.axis(PadAxis::LeftY, value, input);
      return true;
    }
    default: return false;
  }
}

}  // namespace hp::platform
