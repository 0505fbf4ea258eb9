/*
 * Follows a run of the game scene from its first frame to the game-over panel and on to the next
 * scene. The first frame builds the selected place and starts the run; EndGame stops it and at
 * once books the coins and reports the score; the panel comes up about three seconds later and its
 * feedbacks a second after that. Pausing sets the time scale to 0 and so holds these waits.
 * Settings, balance and service reports are state outside the manager, which the tests read to see
 * what a run left behind.
 */
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/render/scene_render_settings.h"
#include "tests/game/gameflow/game_scene_fixture.h"
#include "tests/support/log_capture.h"

namespace hp::test {
namespace {

using QuorvelStudio::AAASettings;
using QuorvelStudio::SettingsEnum;

class GameManagerTest : public GameSceneTest {
 protected:
  // Reads the stored value and not the cached one, so it shows what was really saved.
  std::int32_t balance() { return Prefs::getInt(prefkeys::currencyKey(), 0); }
  /// Ends a run of `score` points and lets the whole game over play out.
  void endRunWith(std::int32_t score) {
    manager().score = score;
    manager().EndGame();
    // Covers the 3 s before the panel and the further second before the feedbacks.
    seconds(4.5);
  }
};

TEST(CoinsForScore, OneCoinPer150PointsAtMost50) {
  XPSettings::resetForTesting();
  // Integer division rounds down: 7499 / 150 gives 49 and 7500 gives 50; 1000000 would give 6666
  // and is cut to 50.
  const std::pair<std::int32_t, std::int32_t> cases[] = {{0, 0},     {149, 0},   {150, 1},
                                                         {7499, 49}, {7500, 50}, {1000000, 50}};
  for (const auto& [score, coins] : cases) EXPECT_EQ(XPGameManager::coinsForScore(score), coins) << score;
}

TEST(CoinsForScore, AZeroDivisorEarnsNothingInsteadOfCrashing) {
  LogCapture log;
  XPSettings::ScoreToCoinsDivide = 0;
  EXPECT_EQ(XPGameManager::coinsForScore(1000), 0);
  EXPECT_EQ(log.count(LogLevel::Error, "Score to coins divisor is 0"), 1);
  // The divisor is static, so without this reset a later test would still earn nothing.
  XPSettings::resetForTesting();
}

TEST_F(GameManagerTest, TheFirstFrameStartsARunOnTheSelectedPlace) {
  LogCapture log;
  buildGame();
  // The frame rate is already set when the scene is built, while the run itself starts with the
  // frame below.
  EXPECT_EQ(world->time().targetFrameRate, 60);
  frame();
  EXPECT_EQ(log.count("Game man started"), 1);
  EXPECT_TRUE(manager().isPlaying);
  EXPECT_FALSE(manager().isPaused);
  EXPECT_EQ(manager().score, 0);
  EXPECT_TRUE(rideLoop().isPlaying());
  EXPECT_EQ(textOf("Score"), "SCORE: ");
  ASSERT_TRUE(manager().levels[0].levelInstance);
  EXPECT_EQ(manager().levels[0].levelInstance->name(), "City place");
  EXPECT_TRUE(manager().levels[0].levelInstance->activeSelf());
  EXPECT_FLOAT_EQ(cam().theIn, 30.0f);
  EXPECT_FLOAT_EQ(cam().theOut, 60.0f);
}

TEST_F(GameManagerTest, EveryMatchingPlaceIsBuiltAndTheLastOneSetsTheZoom) {
  GameSceneOptions options;
  // The numbers are each place's zoom in and out. Both City entries match, and the second
  // overwrites 30 and 60 with 40 and 50.
  options.places = {{"City", "City A", 30, 60}, {"Park", "Park", 20, 70}, {"City", "City B", 40, 50}};
  startGame(options);
  EXPECT_TRUE(manager().levels[0].levelInstance);
  EXPECT_FALSE(manager().levels[1].levelInstance);
  EXPECT_TRUE(manager().levels[2].levelInstance);
  EXPECT_NE(world->findObject("City A"), nullptr);
  EXPECT_NE(world->findObject("City B"), nullptr);
  EXPECT_FLOAT_EQ(cam().theIn, 40.0f);
  EXPECT_FLOAT_EQ(cam().theOut, 50.0f);
}

// A place this game does not have would leave the rider in empty sky for ever: the first launch's
// place is built instead, or the first place there is, with a warning.
TEST_F(GameManagerTest, AnUnknownOrMissingPlaceBuildsTheDefaultOne) {
  struct Case {
    const char* what;
    const char* stored;  // null: nothing stored
    std::vector<PlaceSpec> places;
    const char* built;
  };
  // City stands second wherever it occurs, so falling back to it cannot be confused with taking
  // the first entry. "Cit" also ends at City, but the expected warning shows that it got there as
  // a default and not as a match.
  const Case cases[] = {
      {"nothing stored", nullptr, {{"Park", "Park", 20, 70}, {"City", "City place", 30, 60}}, "City place"},
      {"unknown name", "Atlantis", {{"Park", "Park", 20, 70}, {"City", "City place", 30, 60}}, "City place"},
      {"a part of a name", "Cit", {{"Park", "Park", 20, 70}, {"City", "City place", 30, 60}}, "City place"},
      {"no default either", "Atlantis", {{"Park", "Park", 20, 70}, {"Beach", "Beach", 25, 65}}, "Park"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.stored) {
      Prefs::setString(prefkeys::selectedItemKey(prefkeys::kPlacesMenu), c.stored);
    } else {
      Prefs::deleteKey(prefkeys::selectedItemKey(prefkeys::kPlacesMenu));
    }
    LogCapture log;
    GameSceneOptions options;
    options.places = c.places;
    startGame(options);
    EXPECT_TRUE(manager().isPlaying);
    EXPECT_NE(world->findObject(c.built), nullptr);
    EXPECT_EQ(log.count(LogLevel::Warning, "No place named"), 1);
    world->replaceActiveScene("Game");
  }
}

TEST_F(GameManagerTest, QualityDecidesShadowsPostProcessingAndAntiAliasingAndFogIsAlwaysOff) {
  for (const int quality : {0, 1}) {
    AAASettings::UpdateSettings(SettingsEnum::QUALITY, quality);
    // Switched on anew in each pass, so that finding it off is the doing of the build or the first
    // frame.
    SceneRenderSettings::current().fog.enabled = true;
    buildGame();
    frame();
    const CameraRenderSettings& settings = manager().mainCam->renderSettings();
    EXPECT_EQ(settings.shadows, quality == 1);
    EXPECT_EQ(settings.postProcessing, quality == 1);
    EXPECT_EQ(settings.antiAliasing, quality == 1 ? AntiAliasing::FXAA : AntiAliasing::None);
    EXPECT_FALSE(SceneRenderSettings::current().fog.enabled);
    world->replaceActiveScene("Game");
  }
}

TEST_F(GameManagerTest, TheTutorialObjectFollowsTheSettingAndEndingItTurnsTheSettingOff) {
  AAASettings::UpdateSettings(SettingsEnum::TUTORIAL, 1);
  startGame();
  EXPECT_TRUE(manager().tutorial->activeSelf());
  manager().EndTutorialAndStartGame();
  EXPECT_FALSE(AAASettings::tutorial);
  // The default of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(Prefs::getInt("AAA_Tutorial", -1), 0);
  EXPECT_TRUE(manager().isPlaying) << "the run goes on";

  // A new scene with the setting now off: the tutorial object has to stay hidden.
  world->replaceActiveScene("Game");
  startGame();
  EXPECT_FALSE(manager().tutorial->activeSelf());
}

TEST_F(GameManagerTest, ASecondGameManagerDestroysItsOwnObject) {
  startGame();
  XPGameManager* first = &manager();
  GameObject& other = GameObject::create("GameManager 2");
  Ref<GameObject> second = &other;
  other.addComponent<XPGameManager>();
  frame();
  EXPECT_FALSE(second);
  EXPECT_EQ(XPGameManager::instance.get(), first);
}

TEST_F(GameManagerTest, TwoCrashReportsStartOneGameOver) {
  startGame();
  LogCapture log;
  manager().score = 1500;
  manager().EndGame();
  // The run is already over, so the second call must change nothing: 1500 / 150 = 10 coins are
  // paid once.
  manager().EndGame();
  EXPECT_FALSE(manager().isPlaying);
  EXPECT_FALSE(rideLoop().isPlaying());
  seconds(5);
  EXPECT_EQ(log.count("Game Over"), 1);
  EXPECT_EQ(balance(), 10);
  EXPECT_EQ(services->reports.size(), 1u);
  EXPECT_EQ(feedbacks->played, 1);
}

TEST_F(GameManagerTest, TheGameOverShowsTheMenuPaysTheCoinsAndReportsTheScore) {
  startGame();
  Prefs::setInt(prefkeys::currencyKey(), 100);
  // The balance was written behind the cache's back; clearing the cache lets Money() start from
  // 100.
  ConfigurationDirector::resetCachesForTesting();
  manager().tricksThisGame = 4;
  manager().bestHeightGame = 12.5f;
  // 8000 / 150 is 53, cut to 50, so the balance goes from 100 to 150.
  endRunWith(8000);
  EXPECT_TRUE(UiKit::isShown("Win", "WinMenu"));
  EXPECT_TRUE(object("GameOverEffects").activeSelf());
  EXPECT_EQ(manager().coinsThisGame, 50);
  EXPECT_EQ(balance(), 150);
  EXPECT_EQ(ConfigurationDirector::Player::Money(), 150);
  ASSERT_EQ(services->reports.size(), 1u);
  EXPECT_EQ(services->reports[0], std::make_pair(std::int64_t{8000}, std::string("scoreboard")));
  EXPECT_EQ(textOf("GameOverScore"), "8,000");
  EXPECT_EQ(textOf("GameOverTricks"), "4");
  EXPECT_EQ(textOf("GameOverHeight"), "12.5");
  EXPECT_EQ(textOf("GameOverCoins"), "50");
}

TEST_F(GameManagerTest, TheRunIsBookedWhenItEndsAndThePanelComesUpWithItsResults) {
  startGame();
  LogCapture log;
  manager().score = 300;
  manager().EndGame();
  // Stored the moment the run ends, before any panel.
  EXPECT_EQ(balance(), 2);
  EXPECT_EQ(services->reports.size(), 1u);
  EXPECT_EQ(log.count("Run over: 300 points, 2 coins"), 1);
  seconds(1);
  manager().TogglePause();  // paused one second into the wait
  // The 10 s pass at time scale 0 and do not count: 1 s before and 1.9 s after make 2.9 of the 3
  // s.
  seconds(10);
  EXPECT_EQ(log.count("Game Over"), 0);
  manager().TogglePause();
  seconds(1.9);
  EXPECT_EQ(log.count("Game Over"), 0);
  seconds(0.2);
  EXPECT_EQ(log.count("Game Over"), 1);
  EXPECT_FALSE(object("InGameUI").activeSelf()) << "the HUD hides as the presentation starts";
  EXPECT_EQ(textOf("GameOverScore"), "300") << "no placeholders: the results come with the panel";
  EXPECT_EQ(textOf("GameOverCoins"), "2");
  EXPECT_EQ(feedbacks->played, 0);
  manager().TogglePause();
  seconds(5);
  EXPECT_EQ(feedbacks->played, 0) << "the results feedbacks wait for the pause too";
  manager().TogglePause();
  // About 0.1 s had gone by since the panel came up when the pause began; 0.85 s more makes 0.95,
  // just short of the one second.
  seconds(0.85);
  EXPECT_EQ(feedbacks->played, 0);
  seconds(0.1);
  EXPECT_EQ(feedbacks->played, 1);
  ASSERT_NE(manager().mainCam, nullptr);
  EXPECT_TRUE(hud()._depthOfField->active);
  EXPECT_EQ(balance(), 2) << "booked once";
  EXPECT_EQ(services->reports.size(), 1u);
}

TEST_F(GameManagerTest, LeavingDuringTheGameOverWaitKeepsTheRunsCoins) {
  registerScenes();
  world->sceneManager().loadSceneImmediately("Game");
  frame();
  manager().score = 3360;
  manager().EndGame();
  // Leaves one second into the 3 s wait, before the panel; the 22 coins (3360 / 150, rounded down)
  // are already booked.
  seconds(1);
  manager().TogglePause();
  manager().MainMenu();
  seconds(3);
  ASSERT_EQ(world->activeScene().name(), "MainMenu");
  EXPECT_EQ(balance(), 22);
  ASSERT_EQ(services->reports.size(), 1u);
  EXPECT_EQ(services->reports[0].first, 3360);
}

TEST_F(GameManagerTest, PausingTwiceRestoresTheTimeScaleAndTheRideSound) {
  GameSceneOptions options;
  // A scale other than 1 shows that the old value is restored and not simply set to 1.
  options.timeScale = 0.8f;
  startGame(options);
  LogCapture log;
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.8f);
  manager().TogglePause();
  EXPECT_TRUE(manager().isPaused);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
  EXPECT_FALSE(rideLoop().isPlaying());
  manager().TogglePause();
  EXPECT_FALSE(manager().isPaused);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.8f);
  EXPECT_TRUE(rideLoop().isPlaying());
  EXPECT_EQ(log.count("toggle pause"), 2);
}

TEST_F(GameManagerTest, TheMainMenuFromAPauseLeavesThroughAdsAtFullSpeed) {
  registerScenes();
  world->sceneManager().loadSceneImmediately("Game");
  frame();
  manager().TogglePause();
  manager().MainMenu();
  // A scale left at 0 by the pause would go along into the next scene, so leaving sets it to 1.
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  EXPECT_EQ(XPSettings::CurrentLevelToLoad, "MainMenu");
  frames(6);
  EXPECT_EQ(world->activeScene().name(), "Ads");
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  seconds(2.2);
  EXPECT_EQ(world->activeScene().name(), "MainMenu");
}

TEST_F(GameManagerTest, GameOverOnStartEndsTheRunOnThePlaceItBuiltAndDoesNotStartItAgain) {
  GameSceneOptions options;
  // The option has to take effect after the place is built, since the run ends on it and the panel
  // follows through the usual 3 s wait.
  options.doGameOverOnStart = true;
  LogCapture log;
  startGame(options);
  EXPECT_FALSE(manager().isPlaying) << "a run left playing under the game-over screen";
  EXPECT_FALSE(rideLoop().isPlaying());
  ASSERT_TRUE(manager().levels[0].levelInstance);
  EXPECT_TRUE(manager().levels[0].levelInstance->activeSelf());
  EXPECT_EQ(manager().score, 0);
  seconds(3.1);
  EXPECT_EQ(log.count("Game Over"), 1);
  EXPECT_TRUE(UiKit::isShown("Win", "WinMenu"));
  EXPECT_FALSE(manager().isPlaying);
  EXPECT_FALSE(rideLoop().isPlaying());
  manager().EndGame();  // a crash report now finds no run to end
  seconds(4);
  EXPECT_EQ(log.count("Game Over"), 1);
}

TEST_F(GameManagerTest, RestartingWithoutASceneChangeButtonIsAnError) {
  startGame();
  destroy(*manager().gameObject().getComponent<XPButtonLoadScene>());
  // Lets the destruction take effect, so that restartGame looks for the button and finds none.
  frame();
  LogCapture log;
  manager().restartGame();
  EXPECT_EQ(log.count(LogLevel::Error, "no scene-change button"), 1);
}

}  // namespace
}  // namespace hp::test
