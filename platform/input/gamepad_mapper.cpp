#include "platform/input/gamepad_mapper.h"

namespace hp::platform {

void GamepadMapper::button(PadButton button, bool down, InputSystem& input) {
  switch (button) {
    case PadButton::South: south_ = down; break;
    case PadButton::East: east_ = down; break;
    case PadButton::Start: start_ = down; break;
    case PadButton::Back: back_ = down; break;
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
  south_ = east_ = start_ = back_ = false;
  sync(input);
}

void GamepadMapper::sync(InputSystem& input) {
  const std::array<bool, ActionCount> want{dpad_[0] || stick_[0],
                                           dpad_[1] || stick_[1],
                                           dpad_[2] || stick_[2],
                                           dpad_[3] || stick_[3],
                                           south_,
                                           start_,
                                           south_,
                                           east_,
                                           start_,
                                           back_};
  // The keys each action presses; the modifier is the mouse button instead.
  static constexpr std::array<KeyCode, ActionCount> keys{
      KeyCode::UpArrow, KeyCode::DownArrow, KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::None,
      KeyCode::Escape,  KeyCode::PadSouth,  KeyCode::PadEast,   KeyCode::PadStart,   KeyCode::PadBack};
  for (int a = 0; a < ActionCount; ++a) {
    if (want[a] == sent_[a]) continue;
    sent_[a] = want[a];
    if (a == Modifier) {
      want[a] ? input.pressMouseButton(0) : input.releaseMouseButton(0);
    } else {
      want[a] ? input.pressKey(keys[a]) : input.releaseKey(keys[a]);
    }
  }
}

}  // namespace hp::platform
