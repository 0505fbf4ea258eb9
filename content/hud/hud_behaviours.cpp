#include "content/hud/hud_behaviours.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/rect_transform.h"
#include "game/gameflow/xp_game_manager.h"
#include "game/gameflow/xp_tutorial.h"

namespace hp::content {

void VerticalStack::lateUpdate() {
  float y = 0;
  for (Transform* child : transform().children()) {
    GameObject& row = child->gameObject();
    if (!row.activeSelf()) continue;
    if (auto* rect = row.getComponent<RectTransform>()) rect->anchoredPosition.y = y;
    y += spacing;
  }
  if (panel) panel->sizeDelta.y = panelTop + y + panelBottom;
}

void PausePanel::update() {
  const XPGameManager* manager = XPGameManager::instance.get();
  const bool paused = manager && manager->isPaused;
  if (panel && panel->activeSelf() != paused) panel->setActive(paused);
}

void TutorialHighlight::update() {
  const bool running = tutorial && tutorial->runTutorial;
  if (!highlight || highlight->activeSelf() == running) return;
  highlight->setActive(running);
  // Its pulse may have been asked to play while it was still hidden.
  if (auto* pulse = highlight->getComponent<TweenAnimation>(); pulse && running) pulse->restart();
}

void TutorialHighlight::onDisable() {
  if (highlight) highlight->setActive(false);
}

void RestartKey::update() {
  if (restarted_ || !Input::getKeyDown(KeyCode::R)) return;
  XPGameManager* manager = XPGameManager::instance.get();
  if (!manager) {
    Debug::warning("RestartKey: no game manager to restart");
    return;
  }
  restarted_ = true;
  Debug::log("R pressed on the game-over panel: restarting");
  manager->restartGame();
}

}  // namespace hp::content
