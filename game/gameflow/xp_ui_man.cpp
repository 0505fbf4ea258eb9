/*
 * Draws the running score, height and messages of a run, then its results once the run is over.
 * The score itself lives in the game manager: `UpdateScore` adds to it there and prints the new
 * total. At game over `DoGameOver` starts a routine that fills the results and decorates them a
 * second later, while `ShowResultsNow` does both in one call. The small helpers skip references
 * that are not set.
 */
#include "game/gameflow/xp_ui_man.h"

#include <string>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/pointer_event.h"
#include "engine/render/post_process.h"
#include "engine/ui/animated_text.h"
#include "engine/ui/text.h"
#include "game/gameflow/game_over_feedbacks.h"
#include "game/gameflow/number_format.h"
#include "game/gameflow/xp_game_manager.h"

namespace hp {

namespace {

void setText(const Ref<Text>& text, std::string value) {
  if (text) text->setText(std::move(value));
}

void playAndSet(const Ref<AnimatedText>& text, std::string value) {
  if (!text) return;
  text->play();
  text->setText(std::move(value));
}

void setActive(const Ref<GameObject>& object, bool active) {
  if (object) object->setActive(active);
}

// With no game manager this is false, so presses are not recorded and the `macButtons` group is
// the one shown.
bool touchBuild() { return XPGameManager::instance && XPGameManager::instance->isMobile; }

}  // namespace

void XPUIMan::awake() {
  if (instance && instance.get() != this) {
    destroy(gameObject());
  } else {
    instance = this;
  }
  if (_volume && _volume->profile) {
    profile_ = _volume->profile;
    _depthOfField = profile_->get<DepthOfField>();
  }
  if (!_depthOfField) Debug::warning(gameObject().name() + ": no depth of field in the post-processing volume");
}

void XPUIMan::onPointerDown(const PointerEvent&) { Debug::log(gameObject().name() + " Was Clicked."); }

void XPUIMan::ButtonDown(const std::string& buttonName) {
  if (touchBuild()) currentButtonDown = buttonName;
}

void XPUIMan::ButtonUp(const std::string&) { currentButtonDown = ""; }

// `points` is an increase, not a total: 50 on a score of 300 stores and shows 350. `StartGame`
// passes 0 just to redraw the score it has reset.
void XPUIMan::UpdateScore(int points) {
  XPGameManager* manager = XPGameManager::instance.get();
  if (!manager) {
    Debug::warning("No game manager to add " + std::to_string(points) + " points to");
    return;
  }
  manager->score += points;
  playAndSet(score, "SCORE: " + NumberFormat::grouped(manager->score));
}

void XPUIMan::UpdateHeight(float h) { setText(height, "HEIGHT : " + NumberFormat::general(h) + "m"); }

void XPUIMan::UpdateInfoOne(const std::string& t) { playAndSet(infoOne, t); }

void XPUIMan::UpdatePlusScore(const std::string& t) { setText(littleScore, t); }

void XPUIMan::UpdateStreak() { playAndSet(scoreMini, "Streak x2 Points!!!"); }

void XPUIMan::UpdateInfoBig(const std::string& t) { playAndSet(infoBig, t); }

// Sets the texts without `play()`, so no animation starts on an emptied line.
void XPUIMan::ClearRunMessages() {
  for (const Ref<AnimatedText>& line : {infoOne, infoBig, scoreMini}) {
    if (line) line->setText("");
  }
  setText(littleScore, "");
}

// `show` governs only `inGameUi`; the button groups follow the build. They are switched first, so
// a group that is also listed in `inGameUi` ends up as `show` says.
void XPUIMan::ShowGameUI(bool show) {
  const bool mobile = touchBuild();
  setActive(mobile ? macButtons : mobileButtons, false);
  setActive(mobile ? mobileButtons : macButtons, true);
  for (const Ref<GameObject>& object : inGameUi) setActive(object, show);
}

void XPUIMan::ShowLeftButtonInfo() {
  if (leftButtonInfo) leftButtonInfo->gameObject().setActive(true);
}

void XPUIMan::ShowTutorial() { setActive(tutorial, true); }

void XPUIMan::killFeedbacks() { stopFeedbacks(GameOverFeedbacks); }

void XPUIMan::DoGameOver() { startRoutine(iDoGameOver()); }

Routine XPUIMan::iDoGameOver() {
  ShowGameUI(false);
  // The results are there the moment the panel is: the run's coins were booked when it ended.
  fillResults();
  co_await wait(1.0);
  decorateResults();
}

void XPUIMan::ShowResultsNow() {
  // A pending `iDoGameOver` would otherwise wake later and play the feedbacks a second time.
  stopAllRoutines();
  ShowGameUI(false);
  fillResults();
  decorateResults();
}

// Reads the counters as they stand, so `coinsThisGame` must be set before the panel opens.
void XPUIMan::fillResults() {
  if (XPGameManager* manager = XPGameManager::instance.get()) {
    setText(GameOverTricksText, std::to_string(manager->tricksThisGame));
    setText(GameOverScoreText, manager->score <= 0 ? "0" : NumberFormat::grouped(manager->score));
    setText(GameOverHeightText, NumberFormat::general(manager->bestHeightGame));
    setText(GameOverCoinsText, std::to_string(manager->coinsThisGame));
  } else {
    Debug::warning("No game manager to show the results of");
  }
}

void XPUIMan::decorateResults() {
  if (_depthOfField) _depthOfField->active = true;
  setActive(gameOverEffects, true);
  playFeedbacks(GameOverFeedbacks);
}

}  // namespace hp
