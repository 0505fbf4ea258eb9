#pragma once
// A gamepad's state changes as the game's pad buttons: face, shoulder and menu buttons and the
// d-pad pass straight through, the left stick leaning past a threshold holds StickUp ... StickRight
// and each trigger pulled past one holds its trigger button. Each change is sent once, so stick
// jitter is no stream of presses; a lean has to come back under a lower threshold to let go.
#include <array>

#include "engine/input/input.h"

namespace hp::platform {

enum class PadAxis { LeftX, LeftY, LeftTrigger, RightTrigger };

class GamepadMapper {
 public:
  /// Stick or trigger travel (of 1) beyond which it counts as held...
  static constexpr float kPressThreshold = 0.5f;
  /// ...and below which it lets go again.
  static constexpr float kReleaseThreshold = 0.35f;

  void button(PadButton button, bool down, InputSystem& input);
  /// `value` in -1..1 for the stick (+Y is down, as pads report it), 0..1 for a trigger.
  void axis(PadAxis axis, float value, InputSystem& input);
  /// The pad went away: everything it held is released.
  void releaseAll(InputSystem& input);

  bool held(PadButton button) const { return sent_[std::size_t(button)]; }

 private:
  void set(PadButton button, bool down, InputSystem& input);
  /// Held state of a stick or trigger direction after a new reading, with hysteresis.
  bool lean(PadButton button, float amount) const;

  std::array<bool, kPadButtonCount> sent_{};
};

}  // namespace hp::platform
