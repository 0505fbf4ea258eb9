/*
 * Plays rewarded videos through offer buttons on a local ad network and checks who is paid, how
 * much, and what the button says before and after. A press hands the reward to RewardedVideos,
 * which shows one video at a time; its end pays coins or raises a dialog, and the offer's panel
 * closes. Loading takes 10 frames, so tests run a little longer before pressing. The timed offer's
 * wait follows the wall clock, which frames do not move.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/monetisation/rewarded_ads_button.h"
#include "game/monetisation/rewarded_videos.h"
#include "tests/game/monetisation/monetisation_fixture.h"
#include "tests/support/log_capture.h"

namespace hp::test {
namespace {

using namespace std::chrono_literals;

class RewardedVideoTest : public MonetisationTest {
 protected:
  /// A rewarded button with its caption, on a panel (its `parent`) on a canvas.
  RewardedAdsButton& offer(const std::string& name, VideoType type, std::int32_t prize) {
    // Made on first use and shared, so a test with several offers has them all on one canvas.
    if (!canvas) {
      canvas = &make("Canvas");
      canvas->addComponent<Canvas>();
    }
    // Open until the return, so type, prize and parent are set before it closes. A caller that
    // needs more fields set in time holds a scope of its own around the call.
    ConstructionScope scope(*world);
    GameObject& panel = make(name + "Panel", &canvas->transform());
    panel.addComponent<RectTransform>().stretchToParent();
    GameObject& object = make(name, &panel.transform());
    object.addComponent<RectTransform>().setAnchoredBox({0.5f, 0.5f}, {0, 0}, {300, 80});
    object.addComponent<Image>();
    object.addComponent<Button>();
    GameObject& caption = make(name + "Caption", &object.transform());
    caption.addComponent<RectTransform>().stretchToParent();
    caption.addComponent<Text>();
    auto& button = object.addComponent<RewardedAdsButton>();
    button.videoType = type;
    button.currentPrize = prize;
    button.parent = &panel;
    // The size for captions that say why there is no video to watch; a caption naming the coins is
    // expected at 30.
    button.fontSizeB = 18;
    return button;
  }
  // Nothing here assigns buttonText, the button finds its own caption. A missing one reads as "?",
  // so the comparison fails instead of dereferencing null.
  std::string caption(const RewardedAdsButton& b) { return b.buttonText ? b.buttonText->text() : "?"; }
  bool usable(const RewardedAdsButton& b) { return b.myButton && b.myButton->interactable(); }

  GameObject* canvas = nullptr;
};

TEST_F(RewardedVideoTest, ATimedOfferIsThereAtOnceOnAFreshInstallAndCountsDownAfterItsReward) {
  RewardedAdsButton& free = offer("FreeCoins", VideoType::TIMED, 50);
  EXPECT_FALSE(usable(free)) << "nothing is loaded yet";
  frames(11);
  EXPECT_TRUE(usable(free));
  EXPECT_EQ(caption(free), "50 Coins");
  EXPECT_FLOAT_EQ(free.buttonText->fontSize, 30);

  click("FreeCoins");
  watchToTheEnd();
  EXPECT_EQ(balance(), 50);
  EXPECT_EQ(dialogText(), "Thanks! / Thanks!!! Heres 50");
  EXPECT_EQ(XPTimeNagging::GetTimeTillNextRewardVid(), 300);
  EXPECT_FALSE(free.parent->activeInHierarchy()) << "the offer's panel closes after the video";

  // The panel closed with the video and must be active again for the button to be looked at. The
  // 12 frames take nothing off the wait, so the full 300 s still shows.
  free.parent->setActive(true);
  frames(12);  // the placement loads again
  EXPECT_EQ(caption(free), "REWARD AVAILABLE IN 00:05:00");
  EXPECT_FLOAT_EQ(free.buttonText->fontSize, 18);
  EXPECT_FALSE(usable(free));
  // 299 of 300 s leaves 00:00:01. This offer returns when the count reaches zero, while the free
  // prize needs one second more.
  later(299s);
  frame();
  EXPECT_EQ(caption(free), "REWARD AVAILABLE IN 00:00:01");
  EXPECT_FALSE(usable(free));
  later(1s);
  frame();
  EXPECT_TRUE(usable(free)) << "the count reached zero";
  EXPECT_EQ(caption(free), "50 Coins");
}

TEST_F(RewardedVideoTest, ASkippedOrFailedVideoPaysNothingAndSaysWhy) {
  RewardedAdsButton& now = offer("Now", VideoType::NOW, 20);
  frames(11);
  click("Now");
  skipTheVideo();
  EXPECT_EQ(balance(), 0);
  EXPECT_EQ(dialogText(), "HEY! / You must watch the whole video to gain reward");
  // Without a stamp no wait begins, so an unfinished video costs the player nothing.
  EXPECT_FALSE(Prefs::hasKey(XPTimeNagging::PLAYER_LAST_WATCHED_REWARD_VIDEO));
  EXPECT_FALSE(now.parent->activeInHierarchy()) << "the panel closes whatever the result";
  dialogs().clear();

  // This network still loads a video but fails when showing it. It is a new object, so the
  // rewarded placement has to be loaded again before the press.
  startAds(AdFill::Fail);
  network->load("Rewarded_Android", nullptr);
  now.parent->setActive(true);
  frames(11);
  LogCapture log;
  click("Now");
  frames(2);
  EXPECT_EQ(balance(), 0);
  EXPECT_EQ(dialogText(), "HEY! / Sorry Video Not Available please try again later");
  EXPECT_EQ(log.count(LogLevel::Warning, "The ad did not finish due to an error."), 1);
}

TEST_F(RewardedVideoTest, WithTwoOffersOnScreenOnlyThePressedOnePaysAndOnlyOnce) {
  RewardedAdsButton& a = offer("OfferA", VideoType::NOW, 20);
  RewardedAdsButton& b = offer("OfferB", VideoType::NOW, 70);
  frames(11);
  click("OfferB");
  EXPECT_EQ(RewardedAdsButton::currentAdButtonPressed.get(), &b.gameObject());
  // A second request while the first is on screen is refused: one video, one payment.
  LogCapture log;
  VideoReward second;
  second.source = "OfferA";
  second.coins = 20;
  // Goes round the buttons straight to RewardedVideos, so the refusal seen here is its own and not
  // a disabled button's.
  world->get<RewardedVideos>().show("Rewarded_Android", second);
  EXPECT_EQ(log.count("has not ended"), 1);
  watchToTheEnd();
  // Extra frames give a late second payment time to turn up; paying both offers would make 90.
  frames(3);
  EXPECT_EQ(balance(), 70);
  EXPECT_TRUE(a.parent->activeInHierarchy());
  EXPECT_FALSE(b.parent->activeInHierarchy());
  EXPECT_EQ(world->get<RewardedVideos>().videosPaid(), 1);
}

TEST_F(RewardedVideoTest, ARewardIsPaidEvenWhenItsOfferIsGoneBeforeTheVideoEnds) {
  RewardedAdsButton& now = offer("Now", VideoType::NOW, 40);
  frames(11);
  click("Now");
  // The button dies while its video is on screen. The payment must therefore rest on the reward
  // handed over at the press, not on the button.
  destroy(now.gameObject());
  watchToTheEnd();
  EXPECT_EQ(balance(), 40);
}

TEST_F(RewardedVideoTest, AnOfferThatOnlyContinuesTheGameClosesItsPanelAndPaysNothing) {
  RewardedAdsButton& carryOn = offer("CarryOn", VideoType::NOW, 40);
  carryOn.continueGameOnReward = true;
  frames(11);
  click("CarryOn");
  watchToTheEnd();
  EXPECT_EQ(balance(), 0);
  EXPECT_FALSE(Prefs::hasKey(XPTimeNagging::PLAYER_LAST_WATCHED_REWARD_VIDEO));
  EXPECT_FALSE(carryOn.parent->activeInHierarchy());
  EXPECT_FALSE(dialogs().hasOpenDialog());
}

TEST_F(RewardedVideoTest, WithoutFillEveryOfferSaysSoAndCannotBePressed) {
  startAds(AdFill::NoFill);
  RewardedAdsButton& now = offer("Now", VideoType::NOW, 40);
  RewardedAdsButton& prize = offer("Double", VideoType::PRIZE, 80);
  RewardedAdsButton& timed = offer("Timed", VideoType::TIMED, 50);
  frames(12);
  for (RewardedAdsButton* b : {&now, &prize}) {
    EXPECT_FALSE(usable(*b));
    EXPECT_EQ(caption(*b), "No Video Sorry!");
    EXPECT_FLOAT_EQ(b->buttonText->fontSize, 18);
  }
  // Nothing was ever watched, so there is no countdown to show; with no video a timed offer has
  // its own text.
  EXPECT_EQ(caption(timed), "PLEASE COME BACK LATER FOR REWARD");
  click("Now");
  EXPECT_EQ(network->showing(), nullptr);

  startAds(AdFill::Fill);
  network->load("Rewarded_Android", nullptr);
  // The button's list is empty, so there is nothing to draw from and currentPrize must stay 40.
  now.GetPrizesIfArray();
  frames(12);
  EXPECT_EQ(caption(prize), "Watch an ad to X2 Prize?");
  EXPECT_EQ(caption(now), "40 Coins") << "an empty prize list leaves the prize as set";
}

TEST_F(RewardedVideoTest, APrizeListDrawsTheOfferAndAPrizePanelRewardCountsTowardsTheRating) {
  {
    // Outlasts the scope inside offer(), so the list and prizePanel are in place before the button
    // draws. A prize still at 1 would mean it drew too early.
    ConstructionScope scope(*world);
    RewardedAdsButton& drawn = offer("Drawn", VideoType::NOW, 1);
    drawn.prizes = {15, 25, 35};
    drawn.prizePanel = &drawn.gameObject().addComponent<Image>();
  }
  RewardedAdsButton& drawn = *world->findObject("Drawn")->getComponent<RewardedAdsButton>();
  EXPECT_TRUE(drawn.currentPrize == 15 || drawn.currentPrize == 25 || drawn.currentPrize == 35) << drawn.currentPrize;
  frames(11);
  // Copied before the press, so the payout is compared with the amount that was on offer.
  const std::int32_t prize = drawn.currentPrize;
  click("Drawn");
  watchToTheEnd();
  EXPECT_EQ(balance(), prize);
  EXPECT_EQ(Prefs::getInt(XPTimeNagging::PLAYER_CALL_RATING, -1), 1);
}

TEST_F(RewardedVideoTest, TheLedgerLineNamesTheCoinsOfEveryPayout) {
  offer("FreeCoins", VideoType::NOW, 25);
  frames(11);
  LogCapture log;
  click("FreeCoins");
  watchToTheEnd();
  // The name in the line is the button's object name, which tells apart offers that pay the same.
  EXPECT_EQ(log.count(LogLevel::Log, "Rewarded video paid 25 coins for FreeCoins"), 1);
}

}  // namespace
}  // namespace hp::test
