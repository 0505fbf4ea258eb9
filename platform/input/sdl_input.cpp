/*
 * Translates SDL events into calls on the InputSystem, with handle() as the way in. Keyboard,
 * mouse and touch events are forwarded directly, while pad buttons and axes pass through the
 * shared pad_ state. Opened pads sit in controllers_ under their joystick instance id until
 * close() or the destructor closes them. Rumble runs the other way, from the InputSystem through a
 * handler the constructor installs and the destructor removes.
 */
#include "platform/input/sdl_input.h"

#include <SDL_gamecontroller.h>

#include <algorithm>
#include <cmath>
#include <system_error>

#include "engine/core/debug.h"
#include "platform/input/sdl_keys.h"

namespace hp::platform {

// The point is scaled before it is flipped, because the surface height is already in pixels. At
// dpiScale 2 and a height of 1440, window point (100, 50) becomes (200, 1340).
Vec2 pointerPixels(float windowX, float windowY, const SurfaceSize& s) {
  return {windowX * s.dpiScale, float(s.pixelHeight) - windowY * s.dpiScale};
}

// Fractions are multiplied by the pixel size itself, so dpiScale plays no part here. On a 1280 by
// 720 surface, (0.25, 0.25) becomes (320, 540).
Vec2 touchPixels(float fractionX, float fractionY, const SurfaceSize& s) {
  return {fractionX * float(s.pixelWidth), (1.0f - fractionY) * float(s.pixelHeight)};
}

namespace {

// SDL counts left, middle, right, while the indices here go left, right, middle, so subtracting
// one would swap the last two. A result of -1 makes handle() drop the event.
int mouseButtonIndex(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}

// SDL gives null for a pad without a name, and a std::string must not be built from null.
std::string nameOf(SDL_GameController* pad) {
  const char* name = SDL_GameControllerName(pad);
  return name ? name : "unnamed";
}

}  // namespace

// On false, out is left unwritten, so a caller must test the result before reading it.
bool padButtonFromSdl(Uint8 sdlButton, PadButton& out) {
  switch (sdlButton) {
    case SDL_CONTROLLER_BUTTON_A: out = PadButton::South; return true;
    case SDL_CONTROLLER_BUTTON_B: out = PadButton::East; return true;
    case SDL_CONTROLLER_BUTTON_X: out = PadButton::West; return true;
    case SDL_CONTROLLER_BUTTON_Y: out = PadButton::North; return true;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: out = PadButton::LeftShoulder; return true;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: out = PadButton::RightShoulder; return true;
    case SDL_CONTROLLER_BUTTON_BACK: out = PadButton::Back; return true;
    case SDL_CONTROLLER_BUTTON_START: out = PadButton::Start; return true;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: out = PadButton::LeftStick; return true;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: out = PadButton::RightStick; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: out = PadButton::DpadUp; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: out = PadButton::DpadDown; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: out = PadButton::DpadLeft; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: out = PadButton::DpadRight; return true;
    default: return false;
  }
}

PadStyle padStyleFromSdl(int controllerType) {
  switch (controllerType) {
    case SDL_CONTROLLER_TYPE_XBOX360:
    case SDL_CONTROLLER_TYPE_XBOXONE: return PadStyle::Xbox;
    case SDL_CONTROLLER_TYPE_PS3:
    case SDL_CONTROLLER_TYPE_PS4:
    case SDL_CONTROLLER_TYPE_PS5: return PadStyle::PlayStation;
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO:
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_LEFT:
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_RIGHT:
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_PAIR: return PadStyle::Nintendo;
    default: return PadStyle::Generic;
  }
}

int addControllerMappings(const std::filesystem::path& file) {
  std::error_code error;
  // The overload taking an error code reports a failed lookup as false instead of throwing, so an
  // unreachable path counts as no file.
  if (file.empty() || !std::filesystem::is_regular_file(file, error)) return 0;
  const int added = SDL_GameControllerAddMappingsFromFile(file.string().c_str());
  // SDL signals failure with a negative count; it becomes 0 here, so callers get no negative
  // result.
  if (added < 0) {
    Debug::warning("Gamepad mappings in " + file.string() + " could not be read: " + SDL_GetError());
    return 0;
  }
  Debug::log("Gamepad mappings: " + std::to_string(added) + " added from " + file.string());
  return added;
}

SdlInput::SdlInput(InputSystem& input) : input_(input) {
  // The handler captures this, which ties it to this object's address and lifetime.
  input_.setRumbleHandler([this](const Rumble& r) { rumble(r); });
}

SdlInput::~SdlInput() {
  // The handler goes first, since it would otherwise outlive the object and the controllers it
  // walks.
  input_.setRumbleHandler(nullptr);
  for (auto& [id, controller] : controllers_) SDL_GameControllerClose(controller);
}

// Takes a device index, not an instance id. A pad without a mapping gets a warning and is not
// opened, and the game hears of a pad only once it is stored in controllers_.
void SdlInput::open(int deviceIndex, InputSystem& input) {
  if (!SDL_IsGameController(deviceIndex)) {
    const char* name = SDL_JoystickNameForIndex(deviceIndex);
    Debug::warning(std::string("Gamepad \"") + (name ? name : "unnamed") + "\" has no mapping; add its line to " +
                   kControllerMappingsFile + " beside the save to play with it");
    return;
  }
  SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
  if (!pad) {
    Debug::warning(std::string("Gamepad could not be opened: ") + SDL_GetError());
    return;
  }
  // The instance id is the key because it stays with the pad while connected and is what the
  // removal event carries; device indices shift as pads come and go.
  const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
  // SDL announces pads present at start-up once more when the subsystem opens.
  if (controllers_.count(id)) {
    // SDL counts the opens of a device, so this gives back only the extra one and the stored
    // pointer stays usable.
    SDL_GameControllerClose(pad);
    return;
  }
  controllers_[id] = pad;
  const bool rumbles = SDL_GameControllerHasRumble(pad) == SDL_TRUE;
  Debug::log("Gamepad connected: " + nameOf(pad) + (rumbles ? "" : " (no rumble)"));
  input.padConnected(padStyleFromSdl(SDL_GameControllerGetType(pad)), nameOf(pad));
}

void SdlInput::close(SDL_JoystickID id, InputSystem& input) {
  auto it = controllers_.find(id);
  // An id that was not opened here ends quietly, so the game gets no disconnect for a pad it was
  // not told about.
  if (it == controllers_.end()) return;
  SDL_GameControllerClose(it->second);
  controllers_.erase(it);
  // The buttons of every pad feed one set; what the leaving one held must not stay held.
  pad_.releaseAll(input);
  input.padDisconnected();
  Debug::log("Gamepad disconnected");
}

void SdlInput::rumble(const Rumble& r) {
  // Clamping comes before the conversion because a float outside the integer's range has no
  // defined result. A strength of 0.5 becomes 32767, the fraction being cut off.
  const auto strength = [](float v) { return Uint16(std::clamp(v, 0.0f, 1.0f) * 65535.0f); };
  // One request lasts five seconds at most: 0.25 becomes 250 ms, 9 becomes 5000 ms.
  const auto ms = Uint32(std::clamp(r.seconds, 0.0f, 5.0f) * 1000.0f);
  for (auto& [id, pad] : controllers_) {
    if (SDL_GameControllerHasRumble(pad) == SDL_TRUE)
      SDL_GameControllerRumble(pad, strength(r.low), strength(r.high), ms);
  }
}

// True means the event was of an input kind, even if nothing was done with it, such as an unmapped
// key; false is kept for event types not listed here.
bool SdlInput::handle(const SDL_Event& e, InputSystem& input, const SurfaceSize& surface) {
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // The system's key repeat is swallowed, so holding a key down gives one press.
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
      // Extra mouse buttons leave before the pointer is touched.
      if (button < 0) return true;
      // The position is set ahead of the button change, so the press or release is handled at the
      // place it happened.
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
    // The added event carries a device index, the removed event an instance id, which is why
    // open() and close() take different kinds of number.
    case SDL_CONTROLLERDEVICEADDED: open(e.cdevice.which, input); return true;
    case SDL_CONTROLLERDEVICEREMOVED: close(e.cdevice.which, input); return true;
    case SDL_JOYDEVICEADDED:
      // Pads SDL knows come again as controllers; only the unknown ones are worth a word.
      if (!SDL_IsGameController(e.jdevice.which)) open(e.jdevice.which, input);
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      PadButton button;
      // button has no value until the lookup succeeds, so it is used only behind that test.
      if (padButtonFromSdl(e.cbutton.button, button)) pad_.button(button, e.type == SDL_CONTROLLERBUTTONDOWN, input);
      return true;
    }
    case SDL_CONTROLLERAXISMOTION: {
      // SDL axes run from -32768 to 32767, so the lowest reading divides to slightly below -1 and
      // the clamp brings it back.
      const float value = std::clamp(float(e.caxis.value) / 32767.0f, -1.0f, 1.0f);
      switch (e.caxis.axis) {
        case SDL_CONTROLLER_AXIS_LEFTX: pad_.axis(PadAxis::LeftX, value, input); break;
        case SDL_CONTROLLER_AXIS_LEFTY: pad_.axis(PadAxis::LeftY, value, input); break;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: pad_.axis(PadAxis::LeftTrigger, value, input); break;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: pad_.axis(PadAxis::RightTrigger, value, input); break;
        // The remaining axes, the right stick's among them, are accepted as input but change
        // nothing.
        default: break;
      }
      return true;
    }
    default: return false;
  }
}

}  // namespace hp::platform
