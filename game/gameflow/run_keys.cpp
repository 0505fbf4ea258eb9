#include "game/gameflow/run_keys.h"

#include "game/controls/control_settings.h"
#include "game/gameflow/xp_game_manager.h"

namespace hp {

void RunKeys::update() {
  XPGameManager* game = XPGameManager::instance.get();
  if (!game) return;
  const ControlSettings& keys = controls();
  if (keys.screenOpen()) return;  // the controls screen is taking the keys
  if (game->isPaused) {
    if (keys.pressed(RideAction::Pause)) {
      game->TogglePause();
    } else if (keys.pressed(RideAction::MainMenu)) {
      game->MainMenu();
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

}  // namespace hp
