/*
 * Plays or stops lists of feedback players, skipping unset entries so the rest still respond, and
 * plays the one on a single object.
 */
#include "game/gameflow/game_over_feedbacks.h"

#include "engine/core/game_object.h"
#include "engine/feedback/feedback_player.h"

namespace hp {

void playFeedbacks(const std::vector<Ref<FeedbackPlayer>>& players) {
  for (const Ref<FeedbackPlayer>& player : players) {
    if (player) player->play();
  }
}

void stopFeedbacks(const std::vector<Ref<FeedbackPlayer>>& players) {
  for (const Ref<FeedbackPlayer>& player : players) {
    if (player) player->stop();
  }
}

bool playFeedbackOn(GameObject& object) {
  auto* player = object.getComponent<FeedbackPlayer>();
  // Having no player is an ordinary result, left to the caller without a warning.
  if (!player) return false;
  player->play();
  return true;
}

}  // namespace hp
