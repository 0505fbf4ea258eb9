#include "platform/input/gamepad_mapper.h"

namespace hp::platform {

void GamepadMapper::button(PadButton button, bool down, InputSystem& input) {
  switch (button) {
    case PadButton::South: south_ = down; break;
    case PadButton::Start: start_ = down; break;
    case PadButton::DpadUp: dpad_[0] = down; break;
    case PadButton::DpadDown: dpad_[1] = down; break;
    case PadButton::DpadLeft: dpad_[2] = down; break;
    case PadButton::DpadRight: dpad_[3] = down; break;
  }
  sync(input);
}

void GamepadMapper::axis(PadAxis axis, float value, InputSystem& input) {
  if (axis == PadAxis::LeftX) {
    stick_[2] = value < -kStickThreshold;
    stick_[3] = value > kStickThreshold;
  } else {
    stick_[0] = value < -kStickThreshold;
    stick_[1] = value > kStickThreshold;
  }
  sync(input);
}

void GamepadMapper::releaseAll(InputSystem& input) {
  dpad_ = {};
  stick_ = {};
  south_ = start_ = false;
  sync(input);
}

void GamepadMapper::sync(InputSystem& input) {
  const std::array<bool, ActionCount> want{
      dpad_[0] || stick_[0], dpad_[1] || stick_[1], dpad_[2] || stick_[2], dpad_[3] || stick_[3], south_, start_};
  static constexpr std::array<KeyCode, 4> arrows{KeyCode::UpArrow, KeyCode::DownArrow, KeyCode::LeftArrow,
                                                 KeyCode::RightArrow};
  for (int a = 0; a < ActionCount; ++a) {
    if (want[a] == sent_[a]) continue;
    sent_[a] = want[a];
    if (a < 4) {
      want[a] ? input.pressKey(arrows[a]) : input.releaseKey(arrows[a]);
    } else if (a == Modifier) {
      want[a] ? input.pressMouseButton(0) : input.releaseMouseButton(0);
    } else {
      want[a] ? input.pressKey(KeyCode::Escape) : input.releaseKey(KeyCode::Escape);
    }
  }
}

}  // namespace hp::platform
