/*
 * Drives the home panel's prize against a hand-set clock and checks what is paid, which amount
 * comes next and when the button returns. A test typically builds the panel, presses its buttons
 * by object name, then reads back the labels, the coin balance, the stored index and the stamp.
 * Wall time and frames are separate: later() moves the clock, and the panel notices only once
 * frames run, so a test moves the clock first and ticks after. A past collection is stamped with
 * lastPrize() before the panel is built.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/monetisation/xp_panel_prize.h"
#include "tests/game/monetisation/monetisation_fixture.h"
#include "tests/support/log_capture.h"

namespace hp::test {
namespace {

using namespace std::chrono_literals;

/// The home panel's prize: its countdown, its button, and the popup with COLLECT, CLOSE and the
/// doubling video, wired as the menu wires them.
class FreePrizeTest : public MonetisationTest {
 protected:
  XPPanelPrize& buildPanel(std::vector<std::int32_t> amounts = {100, 200, 300}) {
    GameObject& canvasObject = make("Canvas");
    canvasObject.addComponent<Canvas>();
    // Stays open until the return, so the panel's and the video button's references are all set
    // before it closes.
    ConstructionScope scope(*world);
    GameObject& panelObject = make("PrizePanel", &canvasObject.transform());
    panelObject.addComponent<RectTransform>().stretchToParent();
    auto& panel = panelObject.addComponent<XPPanelPrize>();
    panel.prizes = std::move(amounts);
    panel.countTimerLabel = &textObject("PrizeCountdown", panelObject);
    // The click handlers keep this Ref and test it before calling, so a press does nothing once
    // the panel is gone.
    Ref<XPPanelPrize> target = &panel;
    GameObject& prizeButton = pressable("FreePrizeButton", panelObject, [target] {
      if (target) target->ShowFreePrizePopUp(true);
    });
    panel.prizeButton = &prizeButton;

    GameObject& popup = make("PrizePopup", &canvasObject.transform());
    popup.addComponent<RectTransform>().stretchToParent();
    panel.prizePopup = &popup.addComponent<CanvasGroup>();
    panel.prizeAmountLabel = &textObject("PrizeAmount", popup);
    pressable("PrizeCollectButton", popup, [target] {
      if (target) target->HideFreePrize(true);
    });
    pressable("PrizeCloseButton", popup, [target] {
      if (target) target->HideFreePrize(false);
    });
    // An empty handler makes pressable() subscribe nothing; the press is left to the
    // RewardedAdsButton added below, which gets the popup as its parent and the panel as its
    // prizePanel.
    GameObject& doubling = pressable("PrizeDoubleButton", popup, {});
    textObject("PrizeDoubleCaption", doubling);
    auto& video = doubling.addComponent<RewardedAdsButton>();
    video.videoType = VideoType::PRIZE;
    video.parent = &popup;
    video.prizePanel = &panel;
    panel.rewardedAdsButton = &video;
    // Done last, once everything inside is wired. findObject() with a name alone does not return
    // inactive objects, which is what popupShown() and buttonShown() rely on.
    popup.setActive(false);
    return panel;
  }

  Text& textObject(const std::string& name, GameObject& parent) {
    GameObject& object = make(name, &parent.transform());
    object.addComponent<RectTransform>().setAnchoredBox({0.5f, 0.5f}, {0, 0}, {300, 40});
    return object.addComponent<Text>();
  }
  /// A button of its own row, so a press by name finds no other button over it.
  GameObject& pressable(const std::string& name, GameObject& parent, std::function<void()> onClick) {
    GameObject& object = make(name, &parent.transform());
    // Rows are 60 high and 70 apart, in order of creation: the free prize button at 0, COLLECT at
    // -70, CLOSE at -140 and the doubling button at -210. Panel and popup both fill the canvas, so
    // one counter serves both.
    object.addComponent<RectTransform>().setAnchoredBox({0.5f, 0.5f}, {0, -70.0f * float(pressables_++)}, {200, 60});
    object.addComponent<Image>();
    auto& button = object.addComponent<Button>();
    if (onClick) button.onClick.subscribe(std::move(onClick));
    return object;
  }

  int pressables_ = 0;

  /// The last prize was collected `ago` before now.
  void lastPrize(std::chrono::seconds ago) {
    // Steps the clock back, stamps, and steps forward again, so the clock ends where it was. With
    // 901 s at 12:00:00 the stamp reads 11:44:59.
    later(-ago);
    XPTimeNagging::SetNewTimeReset(XPTimeNagging::PLAYER_LAST_OFFERED_PRIZE);
    later(ago);
  }
  /// Long enough for the countdown's next tick.
  void tick() { seconds(1.05); }

  bool buttonShown() { return world->findObject("FreePrizeButton") != nullptr; }
  bool popupShown() { return world->findObject("PrizePopup") != nullptr; }
  std::string countdown() { return world->findObject("PrizeCountdown")->getComponent<Text>()->text(); }
  std::string amountLine() { return world->findObject("PrizeAmount", true)->getComponent<Text>()->text(); }
  int sinceStamp() { return XPTimeNagging::GetTimeSinceLastAction(XPTimeNagging::PLAYER_LAST_OFFERED_PRIZE); }
  int storedIndex() { return Prefs::getInt(XPPanelPrize::PRIZE_INDEX, -1); }
  // Counts through the whole queue, because the prompt can wait behind the "Prize collected!"
  // dialog that current() returns.
  int ratingPrompts() {
    int prompts = 0;
    for (const ModalDialog& d : dialogs().dialogs()) prompts += d.kind == DialogKind::RatingPrompt;
    return prompts;
  }
};

TEST_F(FreePrizeTest, EachCollectionPaysTheNextAmountOnceAndStartsTheWaitAgain) {
  // The wait is 900 s and must be exceeded, so 901 s is the shortest age at which a prize is due.
  lastPrize(901s);
  buildPanel();
  frame();
  ASSERT_TRUE(buttonShown());
  EXPECT_EQ(countdown(), "");

  const std::int32_t expected[] = {100, 200, 300};
  // The index stored after each collection: 0 pays 100 and stores 1, 1 pays 200 and stores 2, 2
  // pays 300 and wraps to 0.
  const int nextIndex[] = {1, 2, 0};
  std::int32_t paid = 0;
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    click("FreePrizeButton");
    ASSERT_TRUE(popupShown());
    EXPECT_EQ(amountLine(), "You received " + std::to_string(expected[i]) + " coins");
    // The video button is given twice the amount on opening, so it already holds 200, 400 or 600
    // before anything is collected.
    EXPECT_EQ(world->findObject("PrizeDoubleButton")->getComponent<RewardedAdsButton>()->currentPrize, 2 * expected[i]);
    click("PrizeCollectButton");
    paid += expected[i];
    EXPECT_EQ(balance(), paid);
    EXPECT_EQ(storedIndex(), nextIndex[i]);
    EXPECT_EQ(sinceStamp(), 0);
    EXPECT_FALSE(popupShown());
    EXPECT_FALSE(buttonShown()) << "hidden at once, not at the next tick";
    EXPECT_EQ(countdown(), "00:15:00");
    EXPECT_EQ(dialogs().current()->message, "Prize collected!");
    // Pressed again in the same breath: nothing opens, nothing more is paid.
    world->findObject("PrizePanel")->getComponent<XPPanelPrize>()->ShowFreePrizePopUp(true);
    world->findObject("PrizePanel")->getComponent<XPPanelPrize>()->HideFreePrize(true);
    EXPECT_FALSE(popupShown());
    EXPECT_EQ(balance(), paid);
    EXPECT_EQ(storedIndex(), nextIndex[i]);
    // The rating prompt counts collections: the first makes the counter, the second asks.
    EXPECT_EQ(ratingPrompts(), i == 1 ? 1 : 0);
    // Leaves the next round an empty queue, so current() is that round's own message and an
    // earlier rating prompt is not counted again.
    dialogs().clear();

    // 900 s after the stamp the remainder is 0 and the button stays hidden; one more second passes
    // the wait and brings it back.
    later(900s);
    tick();
    EXPECT_EQ(countdown(), "00:00:00");
    EXPECT_FALSE(buttonShown()) << "at exactly the wait the prize is not due yet";
    later(1s);
    tick();
    EXPECT_TRUE(buttonShown());
  }
}

TEST_F(FreePrizeTest, ClosingWithoutCollectingOffersTheNextAmountAndKeepsTheButton) {
  buildPanel();
  frame();
  ASSERT_TRUE(buttonShown()) << "no prize stamped yet: one is due";
  click("FreePrizeButton");
  click("PrizeCloseButton");
  EXPECT_EQ(balance(), 0);
  // Closing moves the index on as collecting does, so the 100 just turned down is skipped and 200
  // comes next. With no stamp written, the wait does not start and the button stays.
  EXPECT_EQ(storedIndex(), 1);
  EXPECT_FALSE(Prefs::hasKey(XPTimeNagging::PLAYER_LAST_OFFERED_PRIZE));
  EXPECT_TRUE(buttonShown());
  click("FreePrizeButton");
  EXPECT_EQ(amountLine(), "You received 200 coins");
}

TEST_F(FreePrizeTest, AClockSetBackStartsTheWaitAgainInsteadOfGivingPrizes) {
  lastPrize(10s);
  buildPanel();
  frame();
  EXPECT_FALSE(buttonShown());
  LogCapture log;
  // The stamp is 11:59:50 and the clock now reads 11:00:00, so the time since the last prize is
  // negative. The panel stamps 11:00:00 instead, and the prize is due at 11:15:01 rather than 900
  // s after the old stamp.
  later(-1h);
  tick();
  EXPECT_FALSE(buttonShown());
  EXPECT_EQ(countdown(), "00:15:00");
  EXPECT_EQ(log.count(LogLevel::Warning, "was it set back?"), 1);
  EXPECT_EQ(sinceStamp(), 0) << "stamped afresh at the clock's time";
  later(901s);
  tick();
  EXPECT_TRUE(buttonShown()) << "the wait runs from the new stamp";
}

TEST_F(FreePrizeTest, AFinishedDoublingVideoIsTheCollection) {
  lastPrize(1000s);
  buildPanel();
  frame();
  click("FreePrizeButton");
  frames(11);  // the popup's video loads once the popup first shows
  click("PrizeDoubleButton");
  watchToTheEnd();
  // The doubled 200 replaces the plain 100 and is not added to it; index, stamp and rating counter
  // move once, as for a pressed COLLECT.
  EXPECT_EQ(balance(), 200);
  EXPECT_EQ(storedIndex(), 1);
  EXPECT_EQ(sinceStamp(), 0);
  EXPECT_FALSE(popupShown());
  EXPECT_FALSE(buttonShown());
  EXPECT_EQ(Prefs::getInt(XPTimeNagging::PLAYER_CALL_RATING, -1), 1);
  // Nothing is left to collect, by either way.
  world->findObject("PrizePanel")->getComponent<XPPanelPrize>()->HideFreePrize(true);
  EXPECT_EQ(balance(), 200);

  // A skipped doubling video pays nothing and the prize stays due.
  later(901s);
  tick();
  click("FreePrizeButton");
  frames(12);  // the next video loads
  click("PrizeDoubleButton");
  skipTheVideo();
  EXPECT_EQ(balance(), 200);
  // The popup was opened at index 1 and the index is still 1, so opening alone does not store a
  // new one. The same 200 remains on offer.
  EXPECT_EQ(storedIndex(), 1);
  dialogs().clear();
  tick();
  EXPECT_TRUE(buttonShown());
}

// A stored index and the amount it must offer from {100, 200, 300}. 7 wraps to 1 and 3 to 0; -1
// must give 2, the last entry, which a bare % would not, since -1 % 3 is -1 in C++.
struct StoredIndex {
  int stored;
  std::int32_t offered;
};

class FreePrizeStoredIndex : public FreePrizeTest, public ::testing::WithParamInterface<StoredIndex> {};

TEST_P(FreePrizeStoredIndex, OutsideTheListItWrapsRound) {
  Prefs::setInt(XPPanelPrize::PRIZE_INDEX, GetParam().stored);
  buildPanel();
  frame();
  // Starts after the panel's first frame, so the single warning counted below comes from opening
  // the popup or later.
  LogCapture log;
  click("FreePrizeButton");
  EXPECT_EQ(amountLine(), "You received " + std::to_string(GetParam().offered) + " coins");
  EXPECT_EQ(log.count(LogLevel::Warning, "outside the 3 prizes"), 1);
  click("PrizeCollectButton");
  EXPECT_EQ(balance(), GetParam().offered);
}

// A list shortened by an update, a count from a bigger one, a value gone wrong.
INSTANTIATE_TEST_SUITE_P(Indices, FreePrizeStoredIndex,
                         ::testing::Values(StoredIndex{7, 200}, StoredIndex{3, 100}, StoredIndex{-1, 300}));

TEST_F(FreePrizeTest, AnEmptyPrizeListOffersNothingAndSaysSoOnce) {
  LogCapture log;
  // The braces pass an empty list; leaving the argument out would give the three default amounts.
  XPPanelPrize& panel = buildPanel({});
  seconds(3);
  EXPECT_FALSE(buttonShown());
  // Called directly because the button is hidden. Both calls must cope with an empty list, where
  // there is no amount to index.
  panel.ShowFreePrizePopUp(true);
  panel.HideFreePrize(true);
  EXPECT_FALSE(popupShown());
  EXPECT_EQ(balance(), 0);
  EXPECT_EQ(log.count(LogLevel::Error, "without prize amounts"), 1);
}

TEST_F(FreePrizeTest, TheSimpleCountdownAndTheReset) {
  GameObject& object = make("Daily");
  auto& daily = object.addComponent<XPDailyPrize>();
  daily.countTimerLabel = &object.addComponent<Text>();
  frame();
  // 901 s shown as a time: one second more than the full 900 s wait.
  EXPECT_EQ(daily.countTimerLabel->text(), "00:15:01") << "no stamp reads as one second on the far side";
  object.addComponent<XPResetPrizeTime>().ResetPrize();
  // ResetPrize() stamped the current time, so 60 s later 840 s are left, which is 14 minutes.
  later(60s);
  tick();
  EXPECT_EQ(daily.countTimerLabel->text(), "00:14:00");
  // Written after the component has started, so finding 2 below shows that opening reads the index
  // from the store again.
  Prefs::setInt(XPPanelPrize::PRIZE_INDEX, 2);
  daily.ShowFreePrizePopUp(true);
  EXPECT_EQ(daily.currentPrizeIndex, 2);
}

}  // namespace
}  // namespace hp::test
