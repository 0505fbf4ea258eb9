#include "game/ride/trick_input.h"

#include "engine/input/input.h"

namespace hp {

bool TrickInputFrame::held(TrickKey key) const {
  switch (key) {
    case TrickKey::Up: return up;
    case TrickKey::Down: return down;
    case TrickKey::Left: return left;
    case TrickKey::Right: return right;
    case TrickKey::None: return false;
  }
  return false;
}

TrickChoice chooseTrick(const TrickInputFrame& in) {
  for (const TrickRow& row : trickTable()) {
    if (!row.chosenByInput()) continue;
    const bool keys = in.held(row.key) && in.mouse == row.modifier;
    const bool button = in.button == row.identifier;
    bool wanted;
    if (row.keysOnRamp) {
      // The flip's keys work on the ramp too (the upright rule keeps the rider straight there),
      // and are ignored while the pointer is over the interface; its button needs the air.
      wanted = (keys && !in.pointerOverUI) || (button && in.airborne);
    } else {
      wanted = (keys || button) && in.airborne;
    }
    if (!wanted) continue;
    if (!row.unlockKey.empty() && !(in.unlocked && in.unlocked(row.unlockKey))) continue;
    return {row.id, row.step, row.pausePoint, row.animSpeed, row.oneButton};
  }
  return {};
}

bool trickHeldAtTouchdown(const TrickInputFrame& input) {
  if (!input.button.empty()) return true;
  // Judged as in the air: the flip's keys count on the ramp anyway, the others only up there,
  // and this is the last frame of the jump.
  TrickInputFrame air = input;
  air.airborne = true;
  return chooseTrick(air).trick != Trick::NONE;
}

DirectionKeys keysOf(TrickKey key) {
  switch (key) {
    case TrickKey::Up: return {KeyCode::W, KeyCode::UpArrow};
    case TrickKey::Down: return {KeyCode::S, KeyCode::DownArrow};
    case TrickKey::Left: return {KeyCode::A, KeyCode::LeftArrow};
    case TrickKey::Right: return {KeyCode::D, KeyCode::RightArrow};
    case TrickKey::None: return {};
  }
  return {};
}

TrickInputFrame readDesktopInput() {
  const auto held = [](TrickKey key) {
    const DirectionKeys keys = keysOf(key);
    return Input::getKey(keys.letter) || Input::getKey(keys.arrow);
  };
  TrickInputFrame in;
  in.up = held(TrickKey::Up);
  in.down = held(TrickKey::Down);
  in.left = held(TrickKey::Left);
  in.right = held(TrickKey::Right);
  in.mouse = Input::getMouseButton(0);
  in.pointerOverUI = Input::isPointerOverUI();
  return in;
}

}  // namespace hp
