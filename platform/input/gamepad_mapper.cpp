/*
 * Turns gamepad buttons, sticks and triggers into button presses and releases, passing every
 * change through `set`, which remembers what was last sent and forwards only differences.
 */
#include "platform/input/gamepad_mapper.h"

namespace hp::platform {

void GamepadMapper::set(PadButton button, bool down, InputSystem& input) {
  bool& sent = sent_[std::size_t(button)];
  if (sent == down) return;
  sent = down;
  down ? input.pressPadButton(button) : input.releasePadButton(button);
}

bool GamepadMapper::lean(PadButton button, float amount) const {
  // If the release threshold is the lower one, a value between the two leaves the button as it is.
  return amount > (held(button) ? kReleaseThreshold : kPressThreshold);
}

void GamepadMapper::button(PadButton button, bool down, InputSystem& input) { set(button, down, input); }

void GamepadMapper::axis(PadAxis axis, float value, InputSystem& input) {
  switch (axis) {
    // Each direction is tested on every event: at -0.8, left sees 0.8 and right sees -0.8, so a
    // jump across the centre updates both.
    case PadAxis::LeftX:
      set(PadButton::StickLeft, lean(PadButton::StickLeft, -value), input);
      set(PadButton::StickRight, lean(PadButton::StickRight, value), input);
      break;
    case PadAxis::LeftY:
      set(PadButton::StickUp, lean(PadButton::StickUp, -value), input);
      set(PadButton::StickDown, lean(PadButton::StickDown, value), input);
      break;
    case PadAxis::LeftTrigger: set(PadButton::LeftTrigger, lean(PadButton::LeftTrigger, value), input); break;
    case PadAxis::RightTrigger: set(PadButton::RightTrigger, lean(PadButton::RightTrigger, value), input); break;
  }
}

void GamepadMapper::releaseAll(InputSystem& input) {
  // Buttons already up are skipped by `set`.
  for (int b = 0; b < kPadButtonCount; ++b) set(PadButton(b), false, input);
}

}  // namespace hp::platform
