/*
 * Drives the free prize panel from a one-second routine that swaps between countdown text and
 * prize button, with a per-frame check that hides the button once the prize has gone. Opening the
 * popup reads the stored index, names the amount and hands the rewarded video a callback;
 * collecting in the popup passes an equal callback to the payout. Both routes store the same two
 * keys, the wait's start and the next index, so whichever comes first makes the prize no longer
 * due for the other. The last two components only display or restart the same wait.
 */
#include "game/monetisation/xp_panel_prize.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/prefs/prefs.h"
#include "engine/services/services.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/monetisation/prize_clock.h"
#include "game/monetisation/prize_payout.h"
#include "game/monetisation/rewarded_ads_button.h"
#include "game/monetisation/xp_time_nagging.h"

namespace hp {

namespace {

/// What collecting stores beside the coins: the new wait's start and the next prize.
std::function<void()> collection(int nextIndex) {
  // The next index is captured by value, so the callback stays valid however long the payout or
  // the video takes to run it.
  return [nextIndex] {
    XPTimeNagging::SetNewTimeReset(XPTimeNagging::PLAYER_LAST_OFFERED_PRIZE);
    Prefs::setInt(XPPanelPrize::PRIZE_INDEX, nextIndex);
  };
}

}  // namespace

void XPPanelPrize::start() { startRoutine(countDown()); }

Routine XPPanelPrize::countDown() {
  for (;;) {
    refresh();
    co_await wait(1.0);
  }
}

void XPPanelPrize::update() {
  const GameObject* button = prizeButton.get();
  // The one-second tick alone would leave the button up for as long as a second after a video
  // collected the prize; refresh hides it, which ends this branch.
  if (button && button->activeSelf() && !prizeclock::prizeDue()) refresh();
}

void XPPanelPrize::refresh() {
  const int remaining = prizeclock::secondsUntilPrize();
  // Zero seconds left still counts as waiting and shows 00:00:00; the button appears from -1 on.
  const bool due = remaining < 0;
  if (GameObject* button = prizeButton.get()) button->setActive(due && hasPrizes());
  if (Text* label = countTimerLabel.get()) {
    label->setText(due ? std::string() : XPTimeNagging::TimeInHoursMinsSeconds(remaining));
  }
}

bool XPPanelPrize::hasPrizes() {
  if (!prizes.empty()) return true;
  // refresh asks again on every tick while a prize is due, so the flag keeps the error to one line
  // per panel.
  if (!emptyListReported_) {
    Debug::error(gameObject().name() + ": a free prize panel without prize amounts; it offers nothing");
    emptyListReported_ = true;
  }
  return false;
}

int XPPanelPrize::indexInList(int index, bool stored) {
  if (!hasPrizes()) return -1;
  const int count = int(prizes.size());
  if (index >= 0 && index < count) return index;
  // C++ remainders keep the sign of the dividend, hence the added count: with 5 prizes, index 7
  // gives 2, and -1 gives -1 + 5 = 4.
  const int wrapped = (index % count + count) % count;
  Debug::warning(std::string("Free prize: ") + (stored ? "the stored " : "") + "index " + std::to_string(index) +
                 " is outside the " + std::to_string(count) + " prizes; offering prize " + std::to_string(wrapped));
  return wrapped;
}

void XPPanelPrize::ShowFreePrizePopUp(bool) {
  // An empty list must stop here, because the amount lookup and the remainder further down need at
  // least one prize.
  if (!hasPrizes()) return;
  if (!prizeclock::prizeDue()) {
    Debug::log("Free prize: none is due yet");
    refresh();
    return;
  }
  const bool stored = Prefs::hasKey(PRIZE_INDEX);
  if (stored) currentPrizeIndex = Prefs::getInt(PRIZE_INDEX, 0);
  currentPrizeIndex = indexInList(currentPrizeIndex, stored);
  const std::int32_t amount = prizes[std::size_t(currentPrizeIndex)];
  if (CanvasGroup* popup = prizePopup.get()) popup->gameObject().setActive(true);
  if (RewardedAdsButton* video = rewardedAdsButton.get()) {
    video->currentPrize = 2 * amount;
    // The successor is fixed now, while the offer is on screen; after the last prize it wraps to
    // 0, so with 5 prizes index 4 is followed by 0.
    video->storeWithReward = collection((currentPrizeIndex + 1) % int(prizes.size()));
  }
  if (Text* label = prizeAmountLabel.get()) label->setText("You received " + std::to_string(amount) + " coins");
  Debug::log("Free prize on offer: " + std::to_string(amount) + " coins");
}

void XPPanelPrize::HideFreePrize(bool showPrize) {
  const int index = indexInList(currentPrizeIndex, false);
  if (index < 0) {
    closePopup();
    return;
  }
  const int next = (index + 1) % int(prizes.size());
  bool moveOn = true;
  if (showPrize) {
    // In prizes::payPrize below, a name before :: is looked up among namespaces and types only, so
    // the member list prizes does not hide the namespace.
    if (!prizeclock::prizeDue()) {
      // Collected already (a second press, or the doubling video): one prize is paid once.
      Debug::log("Free prize: collected already; nothing more is paid");
      // The earlier collection has stored the next index itself; advancing here as well would skip
      // a prize.
      moveOn = false;
    } else if (prizes::payPrize(kPrizeSource, prizes[std::size_t(index)], collection(next))) {
      Services::showAlert(kCollectedTitle, kCollectedMessage);
      CallReview();
    } else {
      moveOn = false;  // nothing was stored; the prize stays due
    }
  } else {
    // Closing without collecting stores no new start for the wait, so a prize stays due and the
    // button then offers the next amount.
    Prefs::setInt(PRIZE_INDEX, next);
  }
  if (moveOn) currentPrizeIndex = next;
  closePopup();
  refresh();
}

void XPPanelPrize::CallReview() { XPTimeNagging::CallRating(); }

void XPPanelPrize::closePopup() {
  if (CanvasGroup* popup = prizePopup.get()) popup->gameObject().setActive(false);
}

void XPDailyPrize::start() { startRoutine(countDown()); }

Routine XPDailyPrize::countDown() {
  for (;;) {
    // No stamp reads as one second ago on the far side: the count shows the wait plus one.
    const int elapsed = prizeclock::secondsSinceLastPrize().value_or(-1);
    if (Text* label = countTimerLabel.get()) {
      // With a wait of 900 and no stamp this is 900 + 1 = 901, shown as 00:15:01; once the wait is
      // over the negative rest shows as 00:00:00.
      label->setText(XPTimeNagging::TimeInHoursMinsSeconds(XPTimeNagging::minPrizeTimeInSeconds - elapsed));
    }
    co_await wait(1.0);
  }
}

void XPDailyPrize::ShowFreePrizePopUp(bool) {
  if (Prefs::hasKey(XPPanelPrize::PRIZE_INDEX)) currentPrizeIndex = Prefs::getInt(XPPanelPrize::PRIZE_INDEX, 0);
}

void XPResetPrizeTime::ResetPrize() { XPTimeNagging::SetNewTimeReset(XPTimeNagging::PLAYER_LAST_OFFERED_PRIZE); }

}  // namespace hp
