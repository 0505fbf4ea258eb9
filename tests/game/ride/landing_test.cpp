// Scoring, the touchdown sequence, the failure tests and the crash, on the ride fixture.
#include <gtest/gtest.h>

#include "engine/physics/rigid_body.h"
#include "game/menukit/aaa_menu.h"
#include "tests/game/ride/ride_fixture.h"

namespace hp::test {
namespace {

class Landing : public RideTest {
 protected:
  /// Holds `key` for `heldFrames` frames in the air, then touches down on the next frame.
  void trickJump(KeyCode key, int heldFrames) {
    takeOff();
    press(key);
    frames(heldFrames);
    release(key);
    touchDown();
    frame();
  }
  /// The rider turned so that its up axis lies across the carrier's: a landing that fails.
  void tiltRider() { rider->transform().setLocalEulerAngles({135, 0, 0}); }
  bool crashed() const { return ragdolls > 0; }
};

TEST_F(Landing, PointsPerHeldFrameRoundUpTheMultipliedTrickPoints) {
  struct Case {
    KeyCode key;
    float multiplier;
    int perFrame;
  };
  const Case cases[] = {{KeyCode::S, 1.0f, 6}, {KeyCode::S, 1.5f, 9}, {KeyCode::A, 1.1f, 18}};
  for (const Case& c : cases) {
    world = std::make_unique<World>(5);
    build();
    players->currentPlayer = XPStats{};
    record().scoreMultiplier = c.multiplier;
    record().rotateSpeedVertical = 0;
    record().rotateSpeedHorizontal = 0;
    frame();
    trickJump(c.key, 30);
    EXPECT_EQ(game->score, 30 * c.perFrame) << c.multiplier;
    EXPECT_EQ(littleScore->history[littleScore->history.size() - 2], "+ " + std::to_string(30 * c.perFrame));
    EXPECT_EQ(littleScore->text(), "");
    EXPECT_FALSE(crashed());
  }
}

TEST_F(Landing, CleanScoringLandingReportsSuccessAndResetsTheJump) {
  record().rotateSpeedVertical = 0;
  frame();
  counter->angle_y = 500;
  trickJump(KeyCode::S, 40);
  EXPECT_EQ(landings, std::vector<bool>{true});
  EXPECT_EQ(rider->scoreThisJump, 0);
  EXPECT_EQ(rider->tricksInRow, 0);
  EXPECT_EQ(game->tricksThisGame, 1);
  EXPECT_TRUE(game->isPlaying);
  EXPECT_LT(counter->angle_y, 1.0f);  // reset at the landing
}

TEST_F(Landing, BadOrientationFailsButTheJumpIsStillBanked) {
  record().rotateSpeedVertical = 0;
  frame();
  takeOff();
  press(KeyCode::S);
  frames(10);
  release(KeyCode::S);
  frame();
  tiltRider();
  touchDown();
  frame();
  EXPECT_EQ(landings, std::vector<bool>{false});
  EXPECT_EQ(game->score, 60);
  EXPECT_TRUE(crashed());
}

TEST_F(Landing, HeightDecision) {
  struct Case {
    const char* what;
    int stamina, balance;
    bool scoring;
    int index;  // after the landing, from row 2
    const char* effectFamily;
    const char* feedback;
  };
  const Case cases[] = {
      {"threshold 0 raises even without tricks", 3, 0, false, 3, "bump", "heightBump"},
      {"negative threshold behaves like 0", 5, 2, false, 3, "bump", "heightBump"},
      {"balance 0 lowers a scoring landing that does not raise", 0, 0, true, 1, "LandingLower", "landing"},
      {"balance 0 lowers a trickless one", 0, 0, false, 1, "LandingLower", "landing"},
      {"neither", 0, 2, false, 2, "Landing", "landing"},
  };
  for (const Case& c : cases) {
    world = std::make_unique<World>(5);
    built.clear();
    feedbackPlays.clear();
    landings.clear();
    build();
    players->currentPlayer = XPStats{};
    record().tricksInRowBeforeHeight = c.stamina;
    record().tricksInRowBeforeHeightDecrease = c.balance;
    record().rotateSpeedVertical = 0;
    motor->indexOfLookUpTable = 2;
    frame();
    if (c.scoring) {
      trickJump(KeyCode::S, 5);
    } else {
      jump(5);
    }
    settle();
    EXPECT_EQ(motor->indexOfLookUpTable, c.index) << c.what;
    if (std::string(c.effectFamily) == "bump") {
      EXPECT_EQ(effectPlays("Fire") + effectPlays("CircularLightWall") + effectPlays("DoubleFlameB") +
                    effectPlays("heightBump3"),
                20)
          << c.what;
      EXPECT_EQ(game->bestHeightGame, 5.0f) << c.what;
    } else {
      EXPECT_EQ(effectPlays(c.effectFamily), 20) << c.what;
    }
    EXPECT_EQ(allEffectPlays(), 20) << c.what;
    EXPECT_EQ(feedbackPlays[c.feedback], 1) << c.what;
    EXPECT_EQ(landings.size(), c.scoring ? 1u : 0u) << c.what;  // only a scoring jump is reported
  }
}

TEST_F(Landing, StoredAttributesSetTheHeightThresholds) {
  struct Case {
    bool storeStamina;
    float stamina;
    float balance;
    int increase, decrease;
  };
  // No stored stamina reads 0, so three scoring landings raise the track; above 3 every one does.
  const Case cases[] = {{false, 0, 2, 3, 2}, {true, 3, 1, 0, 1}, {true, 5.9f, 0.5f, -2, 0}};
  for (const Case& c : cases) {
    world = std::make_unique<World>(5);
    build();
    QuorvelStudio::AAAMenu::SetStringPlayerPreference("Players_SelectedMenuItem", "Dom");
    if (c.storeStamina) QuorvelStudio::AAAMenu::SetFloatPlayerPreference("Players_Dom_stamina", c.stamina);
    QuorvelStudio::AAAMenu::SetFloatPlayerPreference("Players_Dom_balance", c.balance);
    XPStats dom;
    dom.name = "Dom";
    players->players = {dom};
    players->SetCurrentPlayer();
    frame();
    EXPECT_EQ(rider->tricksBeforeHeightIncrease, c.increase) << c.stamina;
    EXPECT_EQ(rider->tricksBeforeHeightDecrease, c.decrease) << c.balance;
  }
}

TEST_F(Landing, TouchdownDuringTheLandingEffectIsNotJudgedButStillTested) {
  record().rotateSpeedVertical = 0;
  frame();
  jump(5);
  EXPECT_TRUE(rider->isPlayingLandingEffect);
  const int landingsBefore = game->tricksThisGame;

  trickJump(KeyCode::S, 10);  // about 0.2 s after the first touchdown
  EXPECT_EQ(game->score, 0);
  EXPECT_EQ(rider->scoreThisJump, 60);  // kept for the next judged touchdown
  EXPECT_EQ(game->tricksThisGame, landingsBefore);
  EXPECT_TRUE(landings.empty());

  settle();
  EXPECT_FALSE(rider->isPlayingLandingEffect);
  jump(5);
  EXPECT_EQ(game->score, 60);
  EXPECT_EQ(landings, std::vector<bool>{true});
}

TEST_F(Landing, AHeldButtonCrashesEvenATouchdownThatIsNotJudged) {
  record().rotateSpeedVertical = 0;
  frame();
  jump(5);
  ASSERT_TRUE(rider->isPlayingLandingEffect);
  takeOff();
  holdButton("SUPERMAN");
  frames(5);
  touchDown();
  frame();
  EXPECT_TRUE(crashed());
  EXPECT_EQ(game->score, 0);  // the unjudged jump's points were never banked
}

TEST_F(Landing, ATrickStillHeldAtTouchdownCrashesTheRunButNotTheTutorial) {
  // Every way of holding a trick counts alike; a key that asks for nothing the rider owns does not.
  struct Case {
    const char* what;
    KeyCode key;
    bool mouse;
    const char* button;
    bool fails;
  };
  const Case cases[] = {
      {"the flip key W", KeyCode::W, false, "", true},
      {"a pad's stick, which is the arrows", KeyCode::UpArrow, false, "", true},
      {"an owned trick's key", KeyCode::S, false, "", true},
      {"a grab: key and mouse", KeyCode::S, true, "", true},
      {"an on-screen button", KeyCode::None, false, "SUPERMAN", true},
      {"a locked trick's key", KeyCode::A, false, "", false},
      {"the mouse alone", KeyCode::None, true, "", false},
  };
  for (const Case& c : cases) {
    for (bool tutorial : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (tutorial ? " in the tutorial" : ""));
      world = std::make_unique<World>(5);
      ragdolls = 0;
      landings.clear();
      build();
      players->currentPlayer = XPStats{};
      record().rotateSpeedVertical = 0;  // a perfect orientation throughout
      record().rotateSpeedHorizontal = 0;
      lock("Horizontal");
      rider->cantDieCheatMode = tutorial;
      frame();
      takeOff();
      if (c.key != KeyCode::None) press(c.key);
      if (c.mouse) Input::pressMouseButton(0);
      if (*c.button) holdButton(c.button);
      frames(10);
      touchDown();
      frame();
      const bool crashes = c.fails && !tutorial;
      EXPECT_EQ(crashed(), crashes);
      EXPECT_EQ(game->isPlaying, !crashes);
      EXPECT_EQ(rider->hasFallen, crashes);  // the tutorial forgets the fall at the frame's end
    }
  }
}

TEST_F(Landing, ReleasingTheTrickTheFrameBeforeTouchdownLandsClean) {
  record().rotateSpeedVertical = 0;
  frame();
  trickJump(KeyCode::W, 20);
  EXPECT_FALSE(crashed());
  EXPECT_EQ(landings, std::vector<bool>{true});
}

TEST_F(Landing, TheLandingThatCompletesTheTutorialIsForgivenAsAWhole) {
  // The tutorial ends on this landing's report and lifts the protection; the held button of the
  // same touchdown must still be judged as in the tutorial.
  events->onPlayerLanded.subscribe([this](bool success) {
    if (success) rider->cantDieCheatMode = false;
  });
  rider->cantDieCheatMode = true;
  record().rotateSpeedVertical = 0;
  frame();
  takeOff();
  holdButton("ROTATE_VERTICAL");
  frames(10);
  touchDown();
  frame();
  EXPECT_EQ(landings, std::vector<bool>{true});
  EXPECT_FALSE(crashed());
  EXPECT_TRUE(game->isPlaying);
  EXPECT_FALSE(rider->hasFallen);
  EXPECT_FALSE(rider->cantDieCheatMode);

  settle();  // the next touchdown with the button held is a normal one
  takeOff();
  frames(10);
  touchDown();
  frame();
  EXPECT_TRUE(crashed());
}

TEST_F(Landing, APausedRunEarnsAndTurnsNothing) {
  frame();
  takeOff();
  press(KeyCode::S);
  frames(10);
  game->TogglePause();
  frame();  // the counter reads the last turn of the frame before the pause
  const int points = rider->scoreThisJump;
  const Quat pose = rider->transform().localRotation();
  const float flip = counter->angle_z;
  frames(1300);
  EXPECT_EQ(rider->scoreThisJump, points);
  EXPECT_EQ(rider->transform().localRotation(), pose);
  EXPECT_EQ(counter->angle_z, flip);
  EXPECT_EQ(log.count("trick is SUPERMAN"), 10);
  game->TogglePause();
  frame();
  EXPECT_EQ(rider->scoreThisJump, points + 6);  // the held trick goes on where it stopped
}

TEST_F(Landing, TheRunsBestHeightNeverFalls) {
  // Stamina 2 raises the track after every scoring landing, balance 1 lowers it after every
  // trickless one: trick, trick, none, none, trick climbs two rows, falls back to the start and
  // climbs one again. The best stays at the top it reached.
  record().tricksInRowBeforeHeight = 2;
  record().tricksInRowBeforeHeightDecrease = 1;
  record().rotateSpeedVertical = 0;
  frame();
  EXPECT_EQ(game->bestHeightGame, 0.0f);  // the fixture's place was never built
  struct Step {
    bool trick;
    int row;
  };
  const Step steps[] = {{true, 1}, {true, 2}, {false, 1}, {false, 0}, {true, 1}};
  for (const Step& step : steps) {
    if (step.trick) {
      trickJump(KeyCode::S, 5);
    } else {
      jump(5);
    }
    settle();
    EXPECT_EQ(motor->indexOfLookUpTable, step.row);
  }
  EXPECT_EQ(game->bestHeightGame, motor->heightTable[2].height);
}

TEST_F(Landing, AStreakDoublesThePointsOfTheJumpItRewards) {
  record().rotateSpeedVertical = 0;
  frame();
  takeOff();
  press(KeyCode::S);
  frames(10);
  rider->tricksInRow = 1;  // the streak rule has counted a new trick after a full turn
  frame();
  EXPECT_EQ(scoreMini->text(), "Streak x2 Points!!!");
  EXPECT_EQ(littleScore->text(), "+ 132");  // 11 frames of 6 points, doubled
  release(KeyCode::S);
  frame();
  touchDown();
  frame();
  EXPECT_EQ(game->score, 132);
  EXPECT_FALSE(crashed());
}

TEST_F(Landing, TutorialKeepsRidingAfterAFailedLandingAndShowsNoEffects) {
  rider->cantDieCheatMode = true;
  record().rotateSpeedVertical = 0;
  frame();
  takeOff();
  press(KeyCode::S);
  frames(5);
  release(KeyCode::S);
  tiltRider();
  touchDown();
  frame();
  EXPECT_EQ(landings, std::vector<bool>{false});
  EXPECT_FALSE(crashed());
  EXPECT_TRUE(game->isPlaying);
  EXPECT_FALSE(rider->isPlayingLandingEffect);
  frames(14);  // 0.23 s: the tutorial's short gap is over
  EXPECT_FALSE(rider->isPlayingLandingEffect);
  EXPECT_EQ(allEffectPlays(), 0);
  EXPECT_EQ(feedbackPlays["landing"] + feedbackPlays["heightBump"], 0);
}

TEST_F(Landing, LandingMidWhipFails) {
  frame();
  takeOff();
  press(KeyCode::D);
  frame();
  release(KeyCode::D);
  frames(53);  // 0.9 s into a 1 s whip
  touchDown();
  frame();
  EXPECT_TRUE(crashed());
  EXPECT_EQ(landings, std::vector<bool>{true});  // reported as a success: only the orientation is judged there
}

TEST_F(Landing, CrashLeavesDebrisAtTheBodyAndEndsTheRun) {
  frame();
  takeOff();
  frame();
  tiltRider();
  touchDown();
  frame();
  ASSERT_TRUE(crashed());
  GameObject* ragdoll = world->findObject("Ragdoll");
  ASSERT_NE(ragdoll, nullptr);
  // The body's pose once the touchdown has straightened the rider.
  EXPECT_NEAR(glm::distance(ragdoll->transform().position(), rider->man->position()), 0.0f, 1e-4f);
  EXPECT_NEAR(std::fabs(glm::dot(ragdoll->transform().rotation(), rider->man->rotation())), 1.0f, 1e-5f);
  ASSERT_NE(looseScooter, nullptr);
  EXPECT_TRUE(looseScooter->transform().find("Whirlwind")->gameObject().activeSelf());
  EXPECT_FALSE(looseScooter->transform().find("Comet")->gameObject().activeSelf());
  EXPECT_GT(looseScooter->getComponent<RigidBody>()->velocity().y, 15.0f);  // 20 N s on 1 kg, less a frame of fall
  EXPECT_FALSE(carrier->activeSelf());
  EXPECT_FALSE(followRig->activeSelf());
  EXPECT_FALSE(game->isPlaying);
  EXPECT_EQ(feedbackPlays["crash"], 1);
}

TEST_F(Landing, TheCrashClearsTheTrickLineAndTheStreak) {
  frame();
  takeOff();
  press(KeyCode::S);
  frames(10);
  rider->tricksInRow = 1;
  frame();
  ASSERT_EQ(infoOne->text(), "SUPERMAN");
  ASSERT_EQ(scoreMini->text(), "Streak x2 Points!!!");
  touchDown();  // still holding S
  frame();
  ASSERT_TRUE(crashed());
  EXPECT_EQ(infoOne->text(), "");
  EXPECT_EQ(scoreMini->text(), "");
  EXPECT_EQ(littleScore->text(), "");
}

TEST_F(Landing, AfterACrashNoFrameChangesScoreHeightOrRider) {
  frame();
  takeOff();
  press(KeyCode::S);
  frames(20);
  tiltRider();
  touchDown();
  frame();
  ASSERT_TRUE(crashed());
  const int score = game->score;
  const int index = motor->indexOfLookUpTable;
  const Quat pose = rider->transform().localRotation();
  carrier->setActive(true);  // even a carrier brought back does not revive the run
  for (KeyCode key : {KeyCode::W, KeyCode::S, KeyCode::A, KeyCode::D}) press(key);
  holdButton("SUPERMAN");
  for (int i = 0; i < 6; ++i) {
    takeOff();
    frames(20);
    touchDown();
    frames(20);
  }
  EXPECT_EQ(game->score, score);
  EXPECT_EQ(motor->indexOfLookUpTable, index);
  EXPECT_EQ(rider->transform().localRotation(), pose);
  EXPECT_EQ(rider->scoreThisJump, 0);
  EXPECT_EQ(ragdolls, 1);
}

}  // namespace
}  // namespace hp::test
