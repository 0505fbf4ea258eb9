/*
 * Keeps one manager across scene loads and, for a given object name, plays that object's feedback
 * player and then restarts its tweens.
 */
#include "game/effects/xp_feedbacks_manager.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/feedback/feedback_player.h"
#include "engine/tween/tween_animation.h"

namespace hp {

void XPFeedbacksManager::awake() {
  // The first live manager keeps the slot; a later one destroys its own object.
  if (instance && instance.get() != this) {
    destroy(gameObject());
  } else {
    instance = this;
  }
  Scenes::dontDestroyOnLoad(gameObject());
}

void XPFeedbacksManager::PlayUpgradeFX(const std::string& feedbackName) {
  Debug::log("Playing tweens " + feedbackName);
  GameObject* target = gameObject().world().findObject(feedbackName);
  // An unknown name ends quietly, with only the log line above as a trace.
  if (!target) return;
  auto* player = target->getComponent<FeedbackPlayer>();
  if (!player) return;
  player->play();
  for (TweenAnimation* tween : target->getComponents<TweenAnimation>()) tween->restart();
}

}  // namespace hp
