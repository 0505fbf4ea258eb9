/*
 * Runs one routine at start that either loads the target scene after a short wait, or opens the
 * prize panel, pays and ends, leaving the load to the CONTINUE button. The routine and the button
 * can both reach payPrize() and loadTarget(). Once a payment is stored or a load requested,
 * prizePaid_ and loading_ turn further calls into no-ops.
 */
#include "game/gameflow/loading_count_down.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/text.h"
#include "engine/ui/typewriter_text.h"
#include "game/monetisation/prize_clock.h"
#include "game/monetisation/prize_payout.h"
#include "game/monetisation/xp_time_nagging.h"
#include "game/persistence/xp_settings.h"

namespace hp {

void LoadingCountDown::start() { startRoutine(prizeRoutine()); }

Routine LoadingCountDown::prizeRoutine() {
  if (shouldShowPrize) {
    // A missing time becomes -1, which fails the test against any minimum of zero or more, so the
    // clock alone makes no prize due.
    const int elapsed = prizeclock::secondsSinceLastPrize().value_or(-1);
    if (elapsed > XPTimeNagging::minPrizeTimeInSeconds) showPrize = true;
  }
  if (shouldShowPrize && showPrize && amountsForPrize.empty()) {
    Debug::error(gameObject().name() +
                 ": a loading-screen prize is due but there are no amounts to draw; none is shown");
    // Sends the routine down the plain loading path below; payPrize() draws from the list and
    // relies on it holding at least one amount.
    showPrize = false;
  }
  if (!shouldShowPrize || !showPrize) {
    co_await wait(0.2);
    loadTarget();
    co_return;
  }
  prizeStarted_ = true;
  co_await wait(1.0);
  if (GameObject* panel = prizePanel.get()) {
    panel->setActive(true);
  } else {
    Debug::warning(gameObject().name() + ": no prize panel to show the prize on; it is paid all the same");
  }
  co_await wait(1.0);
  // Does nothing if CONTINUE already paid during the wait above.
  payPrize();
  // The panel stays until the player presses CONTINUE.
}

void LoadingCountDown::payPrize() {
  if (prizePaid_) return;
  const std::int32_t amount = amountsForPrize[std::size_t(Random::range(0, int(amountsForPrize.size())))];
  const std::string shown = "$" + std::to_string(amount);
  if (Text* text = prizeText.get()) {
    text->setText(shown);
    if (auto* typewriter = text->gameObject().getComponent<TypewriterText>()) typewriter->play(shown);
  }
  const std::int32_t times = Prefs::getInt(XPTimeNagging::PLAYER_TIMES_HAD_PRIZE, 0) + 1;
  const bool stored = prizes::payPrize(kPrizeSource, amount, [times] {
    Prefs::setInt(XPTimeNagging::PLAYER_TIMES_HAD_PRIZE, times);
    XPTimeNagging::SetNewTimeReset(XPTimeNagging::PLAYER_LAST_OFFERED_PRIZE);
  });
  // A payment that was not stored leaves prizePaid_ false, so CONTINUE tries again with a new
  // draw.
  if (!stored) return;
  prizePaid_ = true;
  paid_ = amount;
  // `times` already includes this prize: with a threshold of 3, the third prize is the first to
  // log the line.
  if (times >= XPTimeNagging::timesHadPrizeBeforeAskReview) Debug::log(kAskForReviewLog);
}

void LoadingCountDown::ButtonPressedLoad() {
  // Pressed before the amount came up: the prize is the player's all the same.
  if (prizeStarted_ && !prizePaid_) payPrize();
  loadTarget();
}

void LoadingCountDown::loadTarget() {
  if (loading_) return;
  loading_ = true;
  Debug::log("Loading " + XPSettings::CurrentLevelToLoad);
  Scenes::loadScene(XPSettings::CurrentLevelToLoad);
}

}  // namespace hp
