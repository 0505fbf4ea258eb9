/*
 * Watches isPlaying every frame and, when it turns from true to false, stores the score for the
 * selected level if it is a new best.
 */
#include "game/gameflow/place_best_score.h"

#include "engine/core/debug.h"
#include "engine/prefs/prefs.h"
#include "game/gameflow/xp_game_manager.h"
#include "game/menukit/aaa_menu.h"

namespace hp {

std::string PlaceBestScore::key(const std::string& place) { return "BestScore_" + place; }

std::int32_t PlaceBestScore::best(const std::string& place) { return Prefs::getInt(key(place), 0); }

void PlaceBestScore::update() {
  const XPGameManager* game = XPGameManager::instance.get();
  const bool playing = game && game->isPlaying;
  if (wasPlaying_ && !playing && game) {
    const std::string place = QuorvelStudio::AAAMenu::GetSelectedLevel();
    // An equal score writes nothing, and as a missing best reads as 0, a first run of 0 points
    // stores nothing either.
    if (!place.empty() && game->score > best(place)) {
      Prefs::setInt(key(place), game->score);
      Debug::log("Best score at " + place + ": " + std::to_string(game->score));
    }
  }
  wasPlaying_ = playing;
}

}  // namespace hp
