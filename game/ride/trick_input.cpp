#include "game/ride/trick_input.h"

#include "engine/input/input.h"

namespace hp {

namespace {

TrickChoice row(Trick trick, SpeedStep step, float pausePoint, float animSpeed) {
  return {trick, step, pausePoint, animSpeed};
}

}  // namespace

TrickChoice chooseTrick(const TrickInputFrame& in) {
  const auto unlocked = [&in](std::string_view name) { return in.unlocked && in.unlocked(name); };
  const auto button = [&in](std::string_view name) { return in.button == name; };
  const bool air = in.airborne;

  // The flip alone works on the ramp too (the upright rule keeps the rider straight there), needs
  // no unlock, and ignores the keyboard while the pointer is over the interface.
  if ((in.up && !in.mouse && !in.pointerOverUI) || (button("ROTATE_VERTICAL") && air))
    return row(Trick::ROTATE_VERTICAL, SpeedStep::Vertical, 0.5f, 1.0f);
  if (((in.left && !in.mouse) || button("ROTATE_HORIZONTAL")) && air && unlocked("Horizontal"))
    return row(Trick::ROTATE_HORIZONTAL, SpeedStep::Horizontal, 0.5f, 1.0f);
  if (((in.up && in.mouse) || button("NO_FOOTER")) && air && unlocked("No Footer"))
    return row(Trick::NO_FOOTER, SpeedStep::Vertical, 0.5f, 2.0f);
  if (((in.down && !in.mouse) || button("SUPERMAN")) && air && unlocked("Superman"))
    return row(Trick::SUPERMAN, SpeedStep::Vertical, 0.5f, 2.0f);
  if (((in.down && in.mouse) || button("TAIL_GRAB")) && air && unlocked("Tail Grab"))
    return row(Trick::TAIL_GRAB, SpeedStep::Vertical, 0.5f, 1.0f);
  if (((in.left && in.mouse) || button("ONE_HANDER")) && air && unlocked("One Hander"))
    return row(Trick::ONE_HANDER, SpeedStep::Horizontal, 0.2f, 2.0f);
  if (((in.right && !in.mouse) || button("TAIL_WHIP")) && air && unlocked("Tail Spin"))
    return row(Trick::TAIL_WHIP, SpeedStep::None, 0.5f, 1.0f);
  if (((in.right && in.mouse) || button("NO_HANDER")) && air && unlocked("No Hander"))
    return row(Trick::NO_HANDER, SpeedStep::Horizontal, 0.2f, 2.0f);
  return {};
}

TrickInputFrame readDesktopInput() {
  TrickInputFrame in;
  in.up = Input::getKey(KeyCode::W) || Input::getKey(KeyCode::UpArrow);
  in.down = Input::getKey(KeyCode::S) || Input::getKey(KeyCode::DownArrow);
  in.left = Input::getKey(KeyCode::A) || Input::getKey(KeyCode::LeftArrow);
  in.right = Input::getKey(KeyCode::D) || Input::getKey(KeyCode::RightArrow);
  in.mouse = Input::getMouseButton(0);
  in.pointerOverUI = Input::isPointerOverUI();
  return in;
}

}  // namespace hp
