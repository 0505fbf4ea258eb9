/*
 * Drives the on-screen display inside a started game scene and reads back the texts, active flags
 * and button state that result. Most tests build the scene in place with startGame; the one that
 * leaves for the menu registers the scenes first, because leaving needs somewhere to go. Tests
 * that loop over touch and desktop builds drop the scene between passes, since two displays can't
 * live side by side.
 */
#include <gtest/gtest.h>

#include "engine/core/pointer_event.h"
#include "tests/game/gameflow/game_scene_fixture.h"
#include "tests/support/log_capture.h"

namespace hp::test {
namespace {

class HudTest : public GameSceneTest {};

TEST_F(HudTest, TheScoreLineGroupsDigitsAndShowsNothingForZero) {
  startGame();
  // A score of zero is formatted as an empty string, so only the label is left.
  EXPECT_EQ(textOf("Score"), "SCORE: ");
  hud().UpdateScore(250);
  EXPECT_EQ(textOf("Score"), "SCORE: 250");
  // The argument is added to the score and doesn't replace it: 250 + 1000 gives 1,250. Adding 0
  // further down therefore just redraws the line with the new separators.
  hud().UpdateScore(1000);
  EXPECT_EQ(textOf("Score"), "SCORE: 1,250");
  EXPECT_EQ(manager().score, 1250);
  EXPECT_TRUE(hud().score->isPlaying()) << "each update plays the score animation";

  NumberFormat::overrideSeparators('.', ',');
  hud().UpdateScore(0);
  EXPECT_EQ(textOf("Score"), "SCORE: 1.250") << "the user's group separator";
}

TEST_F(HudTest, HeightAndMessageLines) {
  startGame();
  const std::pair<float, const char*> heights[] = {
      {20.0f, "HEIGHT : 20m"}, {12.5f, "HEIGHT : 12.5m"}, {1.62f, "HEIGHT : 1.62m"}};
  for (const auto& [h, expected] : heights) {
    hud().UpdateHeight(h);
    EXPECT_EQ(textOf("Height"), expected);
  }
  hud().UpdateStreak();
  EXPECT_EQ(textOf("ScoreMini"), "Streak x2 Points!!!");
  hud().UpdateInfoOne("Superman");
  EXPECT_EQ(textOf("InfoOne"), "Superman");
  EXPECT_TRUE(hud().infoOne->isPlaying());
  hud().UpdateInfoBig("AWESOME!!!");
  EXPECT_EQ(textOf("InfoBig"), "AWESOME!!!");
  hud().UpdatePlusScore("+ 40");
  EXPECT_EQ(textOf("LittleScore"), "+ 40");
}

TEST_F(HudTest, AZeroScoreRunShowsZeroOnTheGameOverPanel) {
  startGame();
  manager().EndGame();
  seconds(4.1);
  // Unlike the score line, the panel has to spell zero out as "0".
  EXPECT_EQ(textOf("GameOverScore"), "0");
  EXPECT_EQ(textOf("GameOverCoins"), "0");
  EXPECT_EQ(textOf("GameOverHeight"), "0");
}

TEST_F(HudTest, TrickButtonPressesCountOnlyOnTouchBuildsButReleasesAlways) {
  for (const bool mobile : {false, true}) {
    GameSceneOptions options;
    options.isMobile = mobile;
    startGame(options);
    hud().ButtonDown("SUPERMAN");
    EXPECT_EQ(hud().currentButtonDown, mobile ? "SUPERMAN" : "");
    // Set by hand because the desktop pass ignored the press, and the release needs something to
    // clear.
    hud().currentButtonDown = "TAIL_WHIP";
    hud().ButtonUp("TAIL_WHIP");
    EXPECT_EQ(hud().currentButtonDown, "");
    // Drops this pass's scene, so that the next HUD doesn't find an earlier one in charge and
    // destroy its own object.
    world->replaceActiveScene("Game");
  }
}

TEST_F(HudTest, UiKitButtonsReachTheHandlers) {
  GameSceneOptions options;
  options.isMobile = true;
  startGame(options);
  // The button hands its object's name to the handlers, so this name is what ends up in
  // currentButtonDown.
  GameObject& buttonObject = GameObject::create("NO_FOOTER");
  auto& button = buttonObject.addComponent<UiKitButton>();
  button.pointerDown.subscribe(&hud(), &XPUIMan::ButtonDown);
  button.pointerUp.subscribe(&hud(), &XPUIMan::ButtonUp);
  button.onPointerDown(PointerEvent{});
  EXPECT_EQ(hud().currentButtonDown, "NO_FOOTER");
  button.onPointerUp(PointerEvent{});
  EXPECT_EQ(hud().currentButtonDown, "");
}

TEST_F(HudTest, HidingTheGameUiStillPicksTheControlsOfTheBuild) {
  for (const bool mobile : {false, true}) {
    GameSceneOptions options;
    options.isMobile = mobile;
    startGame(options);
    // Both sets start in the wrong state for the build, so the checks pass only if
    // ShowGameUI(false) corrects them itself.
    object("MobileButtons").setActive(!mobile);
    object("MacButtons").setActive(mobile);
    hud().ShowGameUI(false);
    EXPECT_EQ(object("MobileButtons").activeSelf(), mobile);
    EXPECT_EQ(object("MacButtons").activeSelf(), !mobile);
    EXPECT_FALSE(object("InGameUI").activeSelf());
    hud().ShowGameUI(true);
    EXPECT_TRUE(object("InGameUI").activeSelf());
    world->replaceActiveScene("Game");
  }
}

TEST_F(HudTest, SmallSwitches) {
  startGame();
  LogCapture log;
  hud().ShowLeftButtonInfo();
  EXPECT_TRUE(object("LeftButtonInfo").activeSelf());
  hud().ShowTutorial();
  EXPECT_TRUE(object("TutorialPanel").activeSelf());
  hud().onPointerDown(PointerEvent{});
  EXPECT_EQ(log.count("HUD Was Clicked."), 1);
}

TEST_F(HudTest, LeavingForTheMenuStopsTheGameOverFeedbacks) {
  registerScenes();
  world->sceneManager().loadSceneImmediately("Game");
  frame();
  manager().EndGame();
  seconds(4.1);
  FeedbackPlayer* player = object("ResultsFeedback").getComponent<FeedbackPlayer>();
  player->add<CallFeedback>().delay = 10.0f;  // keeps it playing
  player->play();
  ASSERT_TRUE(player->isPlaying());
  // Checked with no frame in between: the feedbacks have to stop within this call, not when the
  // scene is torn down.
  manager().MainMenu();
  EXPECT_FALSE(player->isPlaying());
}

TEST_F(HudTest, ASecondDisplayDestroysItsOwnObjectAndTheFirstStaysInCharge) {
  startGame();
  XPUIMan* first = &hud();
  GameObject& other = GameObject::create("HUD 2");
  // A Ref turns empty when its object is destroyed, which a plain pointer could not show.
  Ref<GameObject> second = &other;
  other.addComponent<XPUIMan>();
  frame();
  EXPECT_FALSE(second);
  EXPECT_EQ(XPUIMan::instance.get(), first);
}

}  // namespace
}  // namespace hp::test
