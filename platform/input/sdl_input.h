#pragma once
// Turns SDL's keyboard, mouse, touch and game-controller events into the world's input.
// Pointer positions become pixels with the origin at the bottom-left, as the engine reads them.
//
// Pads are read through SDL's game-controller layer, whose mapping database (built into SDL, plus
// a "gamecontrollerdb.txt" the player may put beside the save) turns any make's raw buttons into
// positions. Pads may come and go at any time; a joystick without a mapping is named in the log
// with where to add one. Rumble requests of the game go to every open pad that can rumble.
#include <SDL_events.h>

#include <filesystem>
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

/// The game's pad button for an SDL game-controller button; false for ones the game ignores.
bool padButtonFromSdl(Uint8 sdlButton, PadButton& out);
/// How a controller type prints its buttons.
PadStyle padStyleFromSdl(int controllerType);

/// Adds the mappings of a "gamecontrollerdb.txt" to SDL's own; a missing file is fine (nothing is
/// said), an unreadable one is a warning. Returns how many mappings were added.
int addControllerMappings(const std::filesystem::path& file);
/// Where the player may put such a file: beside the save.
inline constexpr const char* kControllerMappingsFile = "gamecontrollerdb.txt";

class SdlInput {
 public:
  explicit SdlInput(InputSystem& input);
  ~SdlInput();
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;

  /// Feeds one event; false when it is not input.
  bool handle(const SDL_Event& event, InputSystem& input, const SurfaceSize& surface);
  /// The pad state the game was sent (dialogs drawn by the platform read it too).
  const GamepadMapper& pad() const { return pad_; }

 private:
  void open(int deviceIndex, InputSystem& input);
  void close(SDL_JoystickID id, InputSystem& input);
  void rumble(const Rumble& rumble);

  InputSystem& input_;
  std::map<SDL_JoystickID, _SDL_GameController*> controllers_;
  GamepadMapper pad_;
};

}  // namespace hp::platform
