#pragma once
// Turns SDL's keyboard, mouse, touch and game-controller events into the world's input.
// Pointer positions become pixels with the origin at the bottom-left, as the engine reads them.
#include <SDL_events.h>

#include <map>

#include "engine/input/input.h"
#include "platform/input/gamepad_mapper.h"

struct _SDL_GameController;

namespace hp::platform {

/// The drawable surface, for mapping window points and touch fractions to pixels.
struct SurfaceSize {
  int pixelWidth = 1280;
  int pixelHeight = 720;
  float dpiScale = 1.0f;
};

/// Window points (origin top-left) to engine pixels (origin bottom-left).
Vec2 pointerPixels(float windowX, float windowY, const SurfaceSize& surface);
/// A touch at window fractions 0..1 (origin top-left) to engine pixels.
Vec2 touchPixels(float fractionX, float fractionY, const SurfaceSize& surface);

class SdlInput {
 public:
  SdlInput() = default;
  ~SdlInput();
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;

  /// Feeds one event; false when it is not input.
  bool handle(const SDL_Event& event, InputSystem& input, const SurfaceSize& surface);

 private:
  std::map<SDL_JoystickID, _SDL_GameController*> controllers_;
  GamepadMapper pad_;
};

}  // namespace hp::platform
