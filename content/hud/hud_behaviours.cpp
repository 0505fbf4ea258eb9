/*
 * Keeps the screens in step with the game by polling: each component compares or recomputes its
 * state every frame instead of waiting for events. Visibility is switched only when it differs
 * from what is wanted, and sizes are worked out afresh from authored values, so repeated frames
 * never add up.
 */
#include "content/hud/hud_behaviours.h"

#include <algorithm>

#include "engine/core/comfort.h"
#include "engine/core/game_object.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/gameflow/xp_game_manager.h"
#include "game/gameflow/xp_tutorial.h"

namespace hp::content {

namespace {
// Text set smaller than normal counts as 1, so boxes and rows never shrink below their authored
// size.
float textScale() { return std::max(1.0f, comfort().textScale); }
}  // namespace

void VerticalStack::lateUpdate() {
  float y = 0;
  // With a spacing of 30 and a text scale of 1.5 the step is 45: three active rows sit at 0, 45
  // and 90, and the panel's height is 135 plus its two margins.
  const float step = spacing * textScale();
  for (Transform* child : transform().children()) {
    GameObject& row = child->gameObject();
    if (!row.activeSelf()) continue;
    if (auto* rect = row.getComponent<RectTransform>()) rect->anchoredPosition.y = y;
    y += step;
  }
  if (panel) panel->sizeDelta.y = panelTop + y + panelBottom;
}

void ScaleWithText::lateUpdate() {
  auto* rect = gameObject().getComponent<RectTransform>();
  if (!rect) return;
  const float k = std::min(textScale(), maxScale);
  rect->sizeDelta = {scaleWidth ? baseSize.x * k : baseSize.x, baseSize.y * k};
  if (scalePositionX) rect->anchoredPosition.x = basePosition.x * k;
  if (scalePositionY) rect->anchoredPosition.y = basePosition.y * k;
  // Replaces the width set above, so it must come last. With a base x of 100 and a right edge of
  // 300, a scale of 1.5 moves the left edge to 150 and leaves 150 of width.
  if (scalePositionX && keepRightEdge > 0) rect->sizeDelta.x = std::max(0.0f, keepRightEdge - basePosition.x * k);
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

void TextBacking::lateUpdate() {
  auto* panel = gameObject().getComponent<Image>();
  auto* rect = gameObject().getComponent<RectTransform>();
  if (!panel || !rect) return;
  const bool shown = text && text->gameObject().activeSelf() && !text->text().empty();
  if (panel->enabled() != shown) panel->setEnabled(shown);
  // Larger text (the player's text size) may use more of the line.
  if (shown) rect->sizeDelta.x = std::min(maxWidth * textScale(), text->preferredSize().x + 2 * padding);
}

void ReplayPanelState::update() {
  const XPGameManager* manager = XPGameManager::instance.get();
  const bool replay = manager && manager->isReplay;
  // Without a manager the title reads "RUN OVER" and the button stays hidden.
  const bool canWatch = manager && manager->canWatchReplay();
  if (title) {
    const char* words = replay ? "REPLAY OVER" : "RUN OVER";
    if (title->text() != words) title->setText(words);
  }
  if (watchButton && watchButton->activeSelf() != canWatch) watchButton->setActive(canWatch);
}

}  // namespace hp::content
