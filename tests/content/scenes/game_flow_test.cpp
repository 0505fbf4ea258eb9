/*
 * Plays the game's scenes from the first launch through the menus, the ride, the pause and the
 * crash to the next run, and checks what the player would see. A test writes the saved preferences
 * first, then loads a scene, acts by clicking named buttons or pressing keys, and lets frames pass
 * before it looks. That order matters: the load builds the ride from the preferences, and clicks
 * and keys show their effect only after a frame. Tests that compare desktop with touch build a new
 * world for each, so nothing carries over through the scene's objects.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/replay_player.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_event_system.h"
#include "engine/ui/ui_kit.h"
#include "game/controls/control_settings.h"
#include "game/frontend/xp_player_manager.h"
#include "game/gameflow/xp_game_manager.h"
#include "game/gameflow/xp_ui_man.h"
#include "game/persistence/preference_keys.h"
#include "game/persistence/xp_settings.h"
#include "game/ride/trick.h"
#include "tests/content/menu/text_fit.h"
#include "tests/content/scenes/scenes_fixture.h"

namespace hp::test {

namespace {

// The helpers find things by object name, so renaming a button or a label in a scene breaks the
// tests that use it.
class GameFlow : public GameScenesTest {
 protected:
  // The touch flag goes to the scene registration, so it has to be chosen before the load. The
  // returned manager lives only as long as the loaded scene.
  XPGameManager& enterGame(bool touch = false) {
    registerScenes(touch);
    EXPECT_TRUE(world->sceneManager().loadSceneImmediately("BuildLevel1"));
    frames(2);
    return *XPGameManager::instance;
  }
  GameObject* object(const std::string& name) { return world->findObject(name, true); }
  // An object counts as shown only if its parents are active too. A name that does not exist gives
  // false as well, so a check that something is hidden cannot tell the two apart.
  bool shown(const std::string& name) {
    GameObject* o = object(name);
    return o && o->activeInHierarchy();
  }
  UiEventSystem& ui() { return world->get<UiEventSystem>(); }
};

TEST_F(GameFlow, TheStartWritesTheFirstLaunchChoiceAndRidesTheChosenRider) {
  registerScenes();
  ASSERT_TRUE(content::startGame(*world));
  EXPECT_EQ(activeScene(), "LoaderStart");
  // The loader scene moves on by itself; 240 frames is the most it may take.
  ASSERT_TRUE(runUntilScene("BuildLevel1", 240));
  // Nothing was chosen beforehand, so the start itself must have saved Dom. The ride then shows
  // that rider and none of the other six.
  EXPECT_EQ(Prefs::getString("AAA_Players_SelectedMenuItem", ""), "Dom");
  frames(2);
  EXPECT_TRUE(shown("Dom"));
  for (const char* other : {"Anna", "Dawn", "Jai", "Kyle", "Lee", "Lucy"}) EXPECT_FALSE(shown(other)) << other;
  EXPECT_TRUE(XPGameManager::instance->isPlaying);
}

// A save edited by hand names things the game does not have and speeds no menu sells: the game
// still builds a place under the rider, and rides what the menus offer.
TEST_F(GameFlow, AnEditedSaveRidesADefaultPlaceRiderAndScooterWithinTheMenusRanges) {
  Prefs::setString("AAA_Places_SelectedMenuItem", "Atlantis");
  // "D" begins both Dom and Dawn, so matching by part of a name could pick the wrong rider. The
  // checks below want Dom shown and Dawn hidden.
  Prefs::setString("AAA_Players_SelectedMenuItem", "D");
  Prefs::setString("AAA_Scooters_SelectedMenuItem", "Whirlwind");
  // Three kinds of bad value: a zero below the range, a word where a number belongs, and a number
  // far too large. The first two have to end at the range's minimum and the last at its maximum.
  Prefs::setFloat("AAA_Scooters_Whirlwind_Agility", 0.0f);
  Prefs::setString("AAA_Scooters_Whirlwind_Speed", "fast");
  Prefs::setFloat("AAA_Players_Dom_stamina", 1e9f);
  XPGameManager& game = enterGame();
  EXPECT_TRUE(game.isPlaying);
  EXPECT_NE(world->findObject("City"), nullptr) << "the default place is built";
  const XPPlayerManager& players = *XPPlayerManager::instance;
  EXPECT_EQ(players.nameOfSelectedPlayer, "Dom");
  EXPECT_TRUE(shown("Dom"));
  EXPECT_FALSE(shown("Dawn"));
  ASSERT_TRUE(players.currentPlayer);
  EXPECT_FLOAT_EQ(players.currentPlayer->rotateSpeedVertical, players.agilityRange.minimum);
  EXPECT_FLOAT_EQ(players.currentPlayer->rotateSpeedHorizontal, players.speedRange.minimum);
  EXPECT_EQ(players.currentPlayer->tricksInRowBeforeHeight, static_cast<int>(players.staminaRange.maximum));
  // If the range were still all zeros, the comparisons with its minimum could hold for a rider
  // that cannot turn at all.
  EXPECT_GT(players.agilityRange.minimum, 0.0f) << "the menus' range is in place";
}

TEST_F(GameFlow, TouchButtonsAreTheTricksNamesAndOnlyOwnedOnesShow) {
  // Superman is the only trick bought. ROTATE_VERTICAL shows as well without a purchase, while the
  // other six stay hidden.
  Prefs::setInt("AAA_Superman", 1);
  XPGameManager& game = enterGame(true);
  EXPECT_TRUE(game.isMobile);
  EXPECT_FALSE(shown("DesktopControls"));
  EXPECT_TRUE(shown("ROTATE_VERTICAL"));
  EXPECT_TRUE(shown("SUPERMAN"));
  for (const char* locked : {"ROTATE_HORIZONTAL", "NO_FOOTER", "TAIL_GRAB", "ONE_HANDER", "TAIL_WHIP", "NO_HANDER"}) {
    EXPECT_FALSE(shown(locked)) << locked;
  }
  ASSERT_TRUE(ui().pointerDown("SUPERMAN"));
  frame();
  // The name is held for as long as the pointer is down and is empty again after it lifts, so a
  // touch button works like a key that can be held.
  EXPECT_EQ(XPUIMan::instance->currentButtonDown, "SUPERMAN");
  ASSERT_TRUE(ui().pointerUp("SUPERMAN"));
  frame();
  EXPECT_EQ(XPUIMan::instance->currentButtonDown, "");
}

TEST_F(GameFlow, TheDesktopHintsListOnlyOwnedTricks) {
  // The preference has the trick's name with a space, the hint object has it in capitals with an
  // underscore. Both must mean the same trick for its hint to show.
  Prefs::setInt("AAA_Tail Grab", 1);
  enterGame();
  EXPECT_TRUE(shown("DesktopControls"));
  EXPECT_FALSE(shown("TouchControls"));
  EXPECT_TRUE(shown("Hint_ROTATE_VERTICAL"));
  EXPECT_TRUE(shown("Hint_TAIL_GRAB"));
  EXPECT_FALSE(shown("Hint_SUPERMAN"));
  EXPECT_TRUE(shown("LeftButtonInfo"));
}

TEST_F(GameFlow, ThePauseButtonAndEscapePauseAndThePanelListsTheKeys) {
  XPGameManager& game = enterGame();
  ASSERT_TRUE(ui().click("PauseButton"));
  frames(2);
  EXPECT_TRUE(game.isPaused);
  EXPECT_EQ(Time::timeScale(), 0.0f);
  EXPECT_TRUE(shown("PausePanel"));
  ASSERT_TRUE(ui().click("ResumeButton"));
  frames(2);
  EXPECT_FALSE(game.isPaused);
  EXPECT_FALSE(shown("PausePanel"));
  Input::pressKey(KeyCode::Escape);
  frames(3);
  Input::releaseKey(KeyCode::Escape);
  frame();
  EXPECT_TRUE(game.isPaused) << "held for three frames, it toggles once";
  EXPECT_TRUE(shown("PauseKey_MainMenu"));
}

TEST_F(GameFlow, AtTheLargestTextTheBoostCardsFitTheirWordsAndCoverNoOtherButton) {
  for (bool touch : {false, true}) {
    SCOPED_TRACE(touch ? "touch" : "desktop");
    world = std::make_unique<World>(1);
    resetProcessStatics();
    for (const TrickRow& trick : trickTable()) {
      if (!trick.unlockKey.empty()) Prefs::setInt(prefkeys::menuKitKey(trick.unlockKey), 1);
    }
    // The text size is set before the scene is built, and with every trick owned the screen is at
    // its fullest.
    world->get<ControlSettings>().setTextSize(ControlSettings::kMaxTextSize);
    enterGame(touch);
    frames(2);
    GameObject* bar = object("BoostBar");
    ASSERT_NE(bar, nullptr);
    const Rect barRect = computeUiLayout(*bar).rect;
    for (const char* card : {"Boost_RocketWax", "Boost_CrowdHorn", "Boost_GoldGrip"}) {
      SCOPED_TRACE(card);
      ASSERT_NE(object(card), nullptr);
      const Rect cardRect = computeUiLayout(*object(card)).rect;
      for (const char* part : {"Title", "Uses"}) {
        GameObject* piece = object(std::string(card) + part);
        ASSERT_NE(piece, nullptr);
        const Rect rect = computeUiLayout(*piece).rect;
        // The size the words would like is compared with the box they have. Half a unit of slack
        // absorbs rounding, while a second line of text would exceed the height by far more.
        const Vec2 words = piece->getComponent<Text>()->preferredSize();
        EXPECT_LE(words.x, rect.width + 0.5f) << part << " runs out of its box";
        EXPECT_LE(words.y, rect.height + 0.5f) << part << " wraps";
        EXPECT_LE(rect.yMax(), cardRect.yMax()) << part << " hangs out of the card";
      }
    }
    for (Button* other : world->findObjectsOfType<Button>()) {
      GameObject& o = other->gameObject();
      // Hidden buttons cover nothing, and the bar's own buttons naturally lie inside it, so both
      // are left out.
      if (!o.activeInHierarchy() || o.transform().isChildOf(bar->transform())) continue;
      const Rect r = computeUiLayout(o).rect;
      // The comparisons are strict, so edges that only touch don't count: a bar that ends at x =
      // 100 and a button that starts there do not overlap.
      const bool overlaps = r.xMin() < barRect.xMax() && barRect.xMin() < r.xMax() && r.yMin() < barRect.yMax() &&
                            barRect.yMin() < r.yMax();
      EXPECT_FALSE(overlaps) << "the boost bar covers " << o.name();
    }
  }
}

// The run's screens read at the largest text size as well as at the smallest, on the desktop and
// on touch, in a wide window and a 4:3 one: each label fits its box, none is drawn over another
// and none runs off screen.
TEST_F(GameFlow, TheRunsScreensReadCleanlyAtTheLargestText) {
  struct Moment {
    const char* name;
    void (*reach)(XPGameManager& game);
    // The results need 181 frames, one more than three seconds, because the panel waits that long
    // after the crash.
    int settle;  // frames until it shows
  };
  const Moment moments[] = {
      {"riding", [](XPGameManager&) {}, 2},
      {"paused", [](XPGameManager& game) { game.TogglePause(); }, 2},
      {"run over", [](XPGameManager& game) { game.EndGame(); }, 3 * 60 + 1},
  };
  for (bool touch : {false, true}) {
    for (const Moment& moment : moments) {
      SCOPED_TRACE(std::string(touch ? "touch, " : "desktop, ") + moment.name);
      world = std::make_unique<World>(1);
      resetProcessStatics();
      const auto fonts = installGameFont(*world);
      // Text can only be measured with the real font, so without it the whole test is skipped
      // rather than judged on other widths.
      if (!fonts) GTEST_SKIP() << "the game's font is not installed";
      for (const TrickRow& trick : trickTable()) {
        if (!trick.unlockKey.empty()) Prefs::setInt(prefkeys::menuKitKey(trick.unlockKey), 1);
      }
      Prefs::setInt("AAA_Tutorial", 0);
      world->get<ControlSettings>().setTextSize(ControlSettings::kMaxTextSize);
      XPGameManager& game = enterGame(touch);
      moment.reach(game);
      frames(moment.settle);
      for (auto [width, height] : {std::pair{1280, 720}, std::pair{800, 600}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        Screen::setSize(width, height);
        // The helper receives a way to run two frames, so that the screen can settle when it needs
        // to. It returns the faults as text, and an empty text means there are none.
        const std::string faults = faultsOnlyAtLargestText(*world, *fonts, [this] { frames(2); });
        EXPECT_TRUE(faults.empty()) << faults;
      }
      // The size outlives the world, so the next case must not start in the 4:3 window.
      Screen::setSize(1280, 720);
    }
  }
}

TEST_F(GameFlow, EscapeTogglesThePauseOnEveryBuild) {
  for (bool touch : {false, true}) {
    SCOPED_TRACE(touch ? "touch" : "desktop");
    world = std::make_unique<World>(1);
    XPGameManager& game = enterGame(touch);
    // The first tap must pause and the second resume. The panel is checked along with the flag, so
    // that neither can change without the other.
    for (bool paused : {true, false}) {
      Input::pressKey(KeyCode::Escape);
      frame();
      Input::releaseKey(KeyCode::Escape);
      frame();
      EXPECT_EQ(game.isPaused, paused);
      EXPECT_EQ(shown("PausePanel"), paused);
    }
  }
}

TEST_F(GameFlow, AfterACrashTheResultsShowAndTheRestartButtonGoesThroughTheAdPass) {
  XPGameManager& game = enterGame();
  game.EndGame();
  frames(3 * 60 + 1);
  ASSERT_TRUE(UiKit::isShown("Win", "WinMenu"));
  // The results are there as soon as the panel is.
  EXPECT_EQ(object("GameOverScoreText")->getComponent<Text>()->text(), "0");
  EXPECT_EQ(object("GameOverCoinsText")->getComponent<Text>()->text(), "0");
  EXPECT_FALSE(shown("InGameUI"));
  EXPECT_FALSE(shown("LeftButtonInfo"));
  ASSERT_TRUE(ui().click("RestartButton"));
  // The restart does not go straight back to the ride: the level to return to is stored, and the
  // "Ads" scene loads first.
  ASSERT_TRUE(runUntilScene("Ads", content::kLoadFrames + 5));
  EXPECT_EQ(XPSettings::CurrentLevelToLoad, "BuildLevel1");
  // The "Ads" pass decides after 2 s and loads 1 s later (no interstitial on a first pass).
  ASSERT_TRUE(runUntilScene("BuildLevel1", 3 * 60 + content::kLoadFrames + 10));
  frames(2);
  EXPECT_TRUE(shown("InGameUI"));
  EXPECT_FALSE(UiKit::isShown("Win", "WinMenu"));
}

TEST_F(GameFlow, RRidesAgainWithinASecondEvenBeforeThePanelShows) {
  // From the key to the next run's rider moving along the ramp, counted in frames of game time.
  Prefs::setInt("AAA_Tutorial", 0);
  XPGameManager& game = enterGame();
  game.EndGame();
  frames(30);  // the crash has just happened: the panel is still seconds away
  ASSERT_FALSE(UiKit::isShown("Win", "WinMenu"));
  // Turns true when the old manager is destroyed, which marks the moment the old scene is gone; a
  // comparison with the instance alone could still see the old run.
  const Ref<XPGameManager> ended = &game;
  Input::pressKey(KeyCode::R);
  int framesToRide = 0;
  Vec3 last{};
  bool seen = false;
  for (; framesToRide < 600; ++framesToRide) {
    frame();
    // Letting go after one frame makes this a tap, so the restart cannot depend on the key being
    // held through the load.
    if (framesToRide == 0) Input::releaseKey(KeyCode::R);
    XPGameManager* next = XPGameManager::instance.get();
    GameObject* rider = object("Player");
    // Frames are passed over until the old run is gone and the new one is playing with its rider
    // in place.
    if (ended || !next || !next->isPlaying || !rider) continue;
    const Vec3 now = rider->transform().position();
    // Movement needs two positions from the new run. Without the flag, the first would be compared
    // with the zero vector and taken for movement.
    if (seen && now != last) break;
    last = now;
    seen = true;
  }
  std::printf("frames from R to the rider moving: %d\n", framesToRide + 1);
  // The index starts at 0, so one is added to get the number of frames. A rider that never moves
  // leaves the loop at 600 and fails here with 601.
  EXPECT_LT(framesToRide + 1, 60) << "under one second of game time";
  EXPECT_EQ(activeScene(), "BuildLevel1");
  // The quick restart must load the level directly, passing neither the loader nor the "Ads"
  // scene.
  EXPECT_EQ(log.count("Loaded scene LoaderStart") + log.count("Loaded scene Ads"), 0);
  EXPECT_TRUE(shown("InGameUI"));
}

TEST_F(GameFlow, HoldingWFromTheRampEndsTheRunAtTheFirstLanding) {
  // Held from the first frame on, the flip key is still down when the wheels come back: that
  // landing fails, so holding one key is no way to ride for ever.
  Prefs::setInt("AAA_Tutorial", 0);
  // The timeline has a single event, W down on frame 0, and no release, so the key stays down for
  // the whole run. It is added before the scene loads so that the press comes from the start.
  const ReplayParseResult timeline = parseReplay("# halfpipe input v1\n0 key down W\n", "held W");
  ASSERT_TRUE(timeline.ok()) << timeline.error;
  world->get<InputSystem>().addSource(std::make_shared<ReplayPlayer>(timeline.events));
  XPGameManager& game = enterGame();
  // The limit of 1800 frames, 30 seconds, ends the test even if the run never does.
  for (int i = 0; i < 60 * 30 && game.isPlaying; ++i) frame();
  EXPECT_FALSE(game.isPlaying);
  EXPECT_EQ(game.tricksThisGame, 1);
  EXPECT_GT(game.score, 0);  // the failed jump's points still count
}

TEST_F(GameFlow, PlayThroughTheMenusStepsLeadsToTheGame) {
  registerScenes();
  ASSERT_TRUE(world->sceneManager().loadSceneImmediately("MainMenu"));
  frame();
  for (const char* step : {"MenuStartButton", "ChoosePlayerOK", "ChooseItemOK", "ChooseLevelOK"}) {
    SCOPED_TRACE(step);
    ASSERT_TRUE(ui().click(step));
    // Each step's button belongs to a screen that the previous click opens, so the menu gets 20
    // frames to bring it up before the next click.
    frames(20);
  }
  ASSERT_TRUE(runUntilScene("BuildLevel1", 240));
}

}  // namespace

}  // namespace hp::test
