#pragma once
// A gamepad plays with the keyboard's actions: left stick and d-pad are the arrows, the south
// button is the mouse modifier (the primary button), start is Escape. Its buttons are also keys
// of their own (PadSouth, PadEast, PadStart, PadBack), so the panels can answer a pad as a pad:
// start or south rides again once a run is over, east or back leaves. The mapper turns pad state
// changes into the matching press and release calls, once per change.
#include <array>

#include "engine/input/input.h"

namespace hp::platform {

enum class PadButton { South, East, Start, Back, DpadUp, DpadDown, DpadLeft, DpadRight };
enum class PadAxis { LeftX, LeftY };

class GamepadMapper {
 public:
  /// Stick deflection (of 1) beyond which it counts as an arrow held.
  static constexpr float kStickThreshold = 0.5f;

  void button(PadButton button, bool down, InputSystem& input);
  /// `value` in -1..1; +Y is down on the stick, as pads report it.
  void axis(PadAxis axis, float value, InputSystem& input);
  /// The pad went away: everything it held is released.
  void releaseAll(InputSystem& input);

 private:
  enum Action { Up, Down, Left, Right, Modifier, Escape, South, East, Start, Back, ActionCount };
  void sync(InputSystem& input);

  std::array<bool, 4> dpad_{};   // up, down, left, right
  std::array<bool, 4> stick_{};  // up, down, left, right
  bool south_ = false, east_ = false, start_ = false, back_ = false;
  std::array<bool, ActionCount> sent_{};
};

}  // namespace hp::platform
