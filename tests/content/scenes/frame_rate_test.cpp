// The low graphics setting runs the game at 30 frames a second: a jump there must ride and score as
// it does at 60.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/prefs/prefs.h"
#include "game/gameflow/xp_game_manager.h"
#include "game/persistence/preference_keys.h"
#include "game/ride/count_rotations.h"
#include "game/ride/scooter_controller.h"
#include "game/ride/trick.h"
#include "tests/content/scenes/scenes_fixture.h"

namespace hp::test {
namespace {

struct JumpResult {
  int points = 0;     // what the jump banked
  float flipped = 0;  // the counter's sums on the last frame in the air
  float spun = 0;
  int airFrames = 0;
};

class FrameRateFairness : public GameScenesTest {
 protected:
  /// Rides to the second takeoff (the first comes before the ride has settled), holds `key` for
  /// `holdSeconds` of real time after it and lets go, and reports the jump once it lands.
  JumpResult scriptedJump(int framesPerSecond, KeyCode key, double holdSeconds) {
    world = std::make_unique<World>(5);
    resetProcessStatics();
    Prefs::setInt("AAA_Tutorial", 0);
    Prefs::setInt(std::string(prefkeys::kGraphics), framesPerSecond == 30 ? 0 : 1);
    for (const TrickRow& trick : trickTable()) {
      if (!trick.unlockKey.empty()) Prefs::setInt(prefkeys::menuKitKey(trick.unlockKey), 1);
    }
    registerScenes();
    EXPECT_TRUE(world->sceneManager().loadSceneImmediately("BuildLevel1"));
    world->stepFixed();
    world->stepFixed();
    XPGameManager& game = *XPGameManager::instance;
    EXPECT_EQ(Time::targetFrameRate(), framesPerSecond);
    const ScooterController& rider = *game.scooterController;
    const CountRotations& counter = *rider.gameObject().getComponent<CountRotations>();

    const int limit = 20 * framesPerSecond;
    for (int takeoffs = 0; takeoffs < 2;) {
      const bool wasInAir = rider.inAir;
      world->stepFixed();
      if (rider.inAir && !wasInAir) ++takeoffs;
      if (world->time().frameCount > limit) break;
    }
    EXPECT_TRUE(rider.inAir) << "no second takeoff";

    JumpResult result;
    const double start = world->time().unscaledTime;
    Input::pressKey(key);
    bool held = true;
    const int before = game.score;
    while (rider.inAir && result.airFrames < limit) {
      if (held && world->time().unscaledTime - start >= holdSeconds - 1e-9) {
        Input::releaseKey(key);
        held = false;
      }
      result.flipped = counter.angle_z;
      result.spun = counter.angle_y;
      world->stepFixed();
      ++result.airFrames;
    }
    if (held) Input::releaseKey(key);
    world->stepFixed();  // the rider judges the landing on the frame after the motor flags it
    result.points = game.score - before;
    return result;
  }
};

TEST_F(FrameRateFairness, AJumpAtThirtyFramesScoresAndTurnsAsAtSixty) {
  struct Case {
    KeyCode key;
    double holdSeconds;
    int pointsPerFrame;     // at 60 frames a second
    float degreesPerFrame;  // the most the trick turns in a 60 fps frame
  };
  // A flip held a while (its speed builds, then decays after the release) and a spin held on to
  // the last moment, through a full turn and the counter's seam.
  for (const Case& c : {Case{KeyCode::W, 0.5, 6, 280.0f / 60}, Case{KeyCode::A, 5.0, 16, 400.0f / 60}}) {
    SCOPED_TRACE(keyName(c.key));
    const JumpResult sixty = scriptedJump(60, c.key, c.holdSeconds);
    const JumpResult thirty = scriptedJump(30, c.key, c.holdSeconds);
    ASSERT_GT(sixty.points, 0);
    EXPECT_NEAR(2 * thirty.airFrames, sixty.airFrames, 2);
    // Within one frame at 30 (two at 60): takeoff and landing are seen on a frame's edge.
    EXPECT_NEAR(thirty.points, sixty.points, 2 * c.pointsPerFrame) << "60 fps: " << sixty.points;
    EXPECT_NEAR(thirty.flipped, sixty.flipped, 2 * c.degreesPerFrame + 0.5f) << "60 fps: " << sixty.flipped;
    EXPECT_NEAR(thirty.spun, sixty.spun, 2 * c.degreesPerFrame + 0.5f) << "60 fps: " << sixty.spun;
  }
}

}  // namespace
}  // namespace hp::test
