#include "game/gameflow/run_keys.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/input/input.h"
#include "game/controls/control_settings.h"
#include "game/gameflow/xp_game_manager.h"

namespace hp {

namespace {

/// Ride again from the pause panel, by those of the action's bindings that mean nothing else
/// there: a pad's start resumes and its south presses the panel's focused button, so by default
/// R does it and a pad goes through the panel's RIDE AGAIN button. The pointer is the panel's.
bool rideAgainPressedWhilePaused(const ControlSettings& keys, const InputSystem& input) {
  const ActionMap& ride = keys.ride();
  for (const InputBinding& binding : ride.bindings(int(RideAction::Restart))) {
    if (binding.empty() || binding.device == InputBinding::Device::Mouse || !binding.pressed(input)) continue;
    bool taken = keys.menu().actionBoundTo(binding).has_value();
    for (int a = 0; a < ride.size() && !taken; ++a) {
      if (a == int(RideAction::Restart) || !(ride.definition(a).when & RunMoment::kPaused)) continue;
      const BindingSlots& slots = ride.bindings(a);
      taken = std::find(slots.begin(), slots.end(), binding) != slots.end();
    }
    if (!taken) return true;
  }
  return false;
}

}  // namespace

void RunKeys::update() {
  XPGameManager* game = XPGameManager::instance.get();
  if (!game) return;
  const ControlSettings& keys = controls();
  pauseWhenAPadGoes(*game, keys);
  if (keys.screenOpen()) return;  // the controls screen is taking the keys
  if (game->isPaused) {
    if (keys.pressed(RideAction::Pause)) {
      game->TogglePause();
    } else if (keys.pressed(RideAction::MainMenu)) {
      game->MainMenu();
    } else if (rideAgainPressedWhilePaused(keys, Input::system())) {
      game->RideAgain();
    }
    return;
  }
  if (game->isPlaying) {
    if (keys.pressed(RideAction::Pause)) game->TogglePause();
    return;
  }
  // Over: nothing is left to pause; riding again or leaving are what the keys do now.
  if (!game->runIsOver()) return;
  if (keys.pressed(RideAction::Restart)) {
    game->RideAgain();
  } else if (keys.pressed(RideAction::MainMenu)) {
    game->MainMenu();
  } else if (keys.pressed(RideAction::WatchReplay) && game->canWatchReplay()) {
    game->WatchReplay();
  }
}

void RunKeys::pauseWhenAPadGoes(XPGameManager& game, const ControlSettings& keys) {
  InputSystem& input = Input::system();
  const int pads = input.gamepadCount();
  const bool went = padsSeen_ >= 0 && pads < padsSeen_;
  padsSeen_ = pads;
  if (!went || !game.isPlaying || game.isPaused || game.runIsOver() || game.isReplay) return;
  Debug::log("Run keys: the pad went; pausing the run");
  // As a tap of the pause key, on the next frame: a recording of the run keeps the key but no
  // pads, so its replay pauses on the same frame.
  for (int s = 0; s < kKeyboardSlots; ++s) {
    const KeyCode key = keys.ride().bindings(int(RideAction::Pause))[std::size_t(s)].keyCode();
    if (key == KeyCode::None) continue;
    input.pressKey(key);
    input.releaseKey(key);
    return;
  }
  game.TogglePause();
}

}  // namespace hp
