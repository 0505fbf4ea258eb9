#include "game/gameflow/run_keys.h"

#include <algorithm>

#include "engine/input/input.h"
#include "game/gameflow/xp_game_manager.h"

namespace hp {

namespace {

constexpr KeyCode kPauseKeys[] = {KeyCode::Escape, KeyCode::PadStart};
constexpr KeyCode kRideAgainKeys[] = {KeyCode::R, KeyCode::PadStart, KeyCode::PadSouth};
constexpr KeyCode kLeaveKeys[] = {KeyCode::M, KeyCode::PadEast, KeyCode::PadBack};

template <std::size_t N>
bool anyPressed(const KeyCode (&keys)[N]) {
  return std::any_of(std::begin(keys), std::end(keys), [](KeyCode key) { return Input::getKeyDown(key); });
}

template <std::size_t N>
bool contains(const KeyCode (&keys)[N], KeyCode key) {
  return std::find(std::begin(keys), std::end(keys), key) != std::end(keys);
}

}  // namespace

bool RunKeys::pausesOrResumes(KeyCode key) { return contains(kPauseKeys, key); }
bool RunKeys::ridesAgain(KeyCode key) { return contains(kRideAgainKeys, key); }
bool RunKeys::leaves(KeyCode key) { return contains(kLeaveKeys, key); }

void RunKeys::update() {
  XPGameManager* game = XPGameManager::instance.get();
  if (!game) return;
  if (game->isPaused) {
    if (anyPressed(kPauseKeys)) {
      game->TogglePause();
    } else if (anyPressed(kLeaveKeys)) {
      game->MainMenu();
    }
    return;
  }
  if (game->isPlaying) {
    if (anyPressed(kPauseKeys)) game->TogglePause();
    return;
  }
  // Over: nothing is left to pause, and a pad's start is the quickest way back on the ramp.
  if (!game->runIsOver()) return;
  if (anyPressed(kRideAgainKeys)) {
    game->RideAgain();
  } else if (anyPressed(kLeaveKeys)) {
    game->MainMenu();
  }
}

}  // namespace hp
