#include "game/ride/trick_input.h"

#include "engine/input/input.h"
#include "game/controls/control_hints.h"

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

RideAction actionOf(TrickKey key) {
  switch (key) {
    case TrickKey::Up: return RideAction::TrickUp;
    case TrickKey::Down: return RideAction::TrickDown;
    case TrickKey::Left: return RideAction::TrickLeft;
    case TrickKey::Right: return RideAction::TrickRight;
    case TrickKey::None: break;
  }
  return RideAction::Count;
}

void TrickToggles::update(const ControlSettings& controls) {
  for (TrickKey key : {TrickKey::Up, TrickKey::Left, TrickKey::Down, TrickKey::Right}) {
    if (!controls.pressed(actionOf(key))) continue;
    direction_ = direction_ == key ? TrickKey::None : key;
  }
  if (controls.pressed(RideAction::Grab)) grab_ = !grab_;
}

void TrickToggles::clear() {
  direction_ = TrickKey::None;
  grab_ = false;
}

std::string trickKeysHint(const TrickRow& trick) {
  if (!trick.chosenByInput()) return "";
  const RideAction direction = actionOf(trick.key);
  if (!trick.modifier) return actionHint(direction);
  const bool pad = hintsForPad();
  return firstBindingLabel(RideAction::Grab, pad) + " + " + firstBindingLabel(direction, pad);
}

TrickInputFrame readTrickInput(const TrickToggles* toggles) {
  const ControlSettings& controls = hp::controls();
  TrickInputFrame in;
  if (toggles) {
    in.up = toggles->direction() == TrickKey::Up;
    in.down = toggles->direction() == TrickKey::Down;
    in.left = toggles->direction() == TrickKey::Left;
    in.right = toggles->direction() == TrickKey::Right;
    in.mouse = toggles->grab();
  } else {
    in.up = controls.held(RideAction::TrickUp);
    in.down = controls.held(RideAction::TrickDown);
    in.left = controls.held(RideAction::TrickLeft);
    in.right = controls.held(RideAction::TrickRight);
    in.mouse = controls.held(RideAction::Grab);
  }
  in.pointerOverUI = Input::isPointerOverUI();
  return in;
}

}  // namespace hp
