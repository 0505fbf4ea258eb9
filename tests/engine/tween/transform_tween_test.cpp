/*
 * Tweens the position, rotation and scale of game objects, along with paths and punches, and
 * checks both the motion and what happens when the target goes away. Most tests set a start pose,
 * create the tween and step frames past its duration, since a frame is 1/60 s. Where start and end
 * pose are the same, as in full turns and punches, the motion is measured along the way. Waypoint
 * callbacks collect indices into a local vector, so order and repeats can be compared. The
 * destruction tests judge by handles and live counts, because the target itself can no longer be
 * read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "tests/support/world_fixture.h"

namespace hp {
namespace {

using TransformTweenTest = test::WorldTest;

// Compares the components one by one, so a failure shows which axis is off. The tolerance applies
// to each axis and not to the distance.
void expectNear(const Vec3& actual, const Vec3& expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A full turn ends on the rotation it began with, so comparing the two ends could not tell it from
// no motion. The test adds up the angle between neighbouring frames instead: 0.5 s is 30 frames of
// 12 degrees, which makes 360. The last 10 of the 40 frames must add nothing.
TEST_F(TransformTweenTest, FullTurnAboutLocalUpTurnsExactlyOnceAndEndsWhereItStarted) {
  GameObject& deck = make("TailWhip");
  const Quat rest = quatFromEuler({30, 45, 10});  // tilted, so local up is not world up
  deck.transform().setLocalRotation(rest);
  const Vec3 localUp = deck.transform().up();
  Tweens::rotateLocalBy(deck.transform(), {0, 360, 0}, 0.5f).setEase(Ease::Linear);

  float turned = 0;
  Quat previous = rest;
  bool sawHalfTurn = false;
  for (int i = 0; i < 40; ++i) {
    frame();
    const Quat now = deck.transform().localRotation();
    turned += angleBetween(previous, now);
    previous = now;
    expectNear(deck.transform().up(), localUp);  // it spins about its own up axis only
    // Index 14 is the fifteenth frame, and 15 * 12 = 180 degrees.
    if (i == 14) sawHalfTurn = std::abs(angleBetween(rest, now) - 180.0f) < 0.5f;
  }
  EXPECT_TRUE(sawHalfTurn);
  EXPECT_NEAR(turned, 360.0f, 0.5f);
  EXPECT_LT(angleBetween(rest, deck.transform().localRotation()), 0.05f);
}

TEST_F(TransformTweenTest, TwoFullTurnsAreTwoAndNotNone) {
  GameObject& part = make("Part");
  Tweens::rotateLocalBy(part.transform(), {0, 720, 0}, 1.0f).setEase(Ease::Linear);
  float turned = 0;
  Quat previous = part.transform().localRotation();
  for (int i = 0; i < 70; ++i) {
    frame();
    turned += angleBetween(previous, part.transform().localRotation());
    previous = part.transform().localRotation();
  }
  // 60 frames of 12 degrees make 720. A tween that reduced its angle to the shortest way round
  // would add up to about zero.
  EXPECT_NEAR(turned, 720.0f, 1.0f);
}

TEST_F(TransformTweenTest, MovesOfPositionLocalXAndWorldY) {
  GameObject& parent = make("Holder");
  parent.transform().setPosition({100, 0, 0});
  GameObject& child = make("Cam", &parent.transform());
  // The holder stands at x = 100, so local and world x differ for the child. A move that mistook
  // -35 for a world position would leave local x at -135.
  child.transform().setLocalPosition({-25, 2, 3});
  Tweens::moveLocalX(child.transform(), -35.0f, 1.0f);
  GameObject& box = make("Box");
  Tweens::move(box.transform(), {1, 2, 3}, 1.0f);
  frames(61);
  expectNear(child.transform().localPosition(), {-35, 2, 3});
  expectNear(box.transform().position(), {1, 2, 3});

  // An effect drifting along x and y at once: neither move undoes the other.
  GameObject& effect = make("Effect");
  effect.transform().setPosition({5, 5, 5});
  // The x move ends after half a second while the y move goes on for another 30 frames. If the y
  // move wrote back a whole stored position, x would return to 5 during that time.
  Tweens::moveX(effect.transform(), 3.0f, 0.5f);
  Tweens::moveY(effect.transform(), 1.0f, 1.0f).setEase(Ease::OutBounce);
  frames(61);
  expectNear(effect.transform().position(), {3, 1, 5});
}

TEST_F(TransformTweenTest, TargetDestroyedMidTweenKillsItWithoutTouchingIt) {
  struct Gauge : Component {
    float level = 0;
    int writes = 0;
  };
  GameObject& object = make("Gauge");
  Gauge& gauge = object.addComponent<Gauge>();
  int completions = 0;
  // Passing the gauge as the first argument ties the tween to that component's life. The lambdas
  // hold a plain reference to it, so the tween has to be dropped before another read or write
  // could happen.
  auto tween = Tweens::to(
                   gauge, [&gauge] { return gauge.level; },
                   [&gauge](float v) {
                     gauge.level = v;
                     ++gauge.writes;
                   },
                   1.0f, 1.0f)
                   .onComplete([&] { ++completions; });
  auto move = Tweens::move(object.transform(), {0, 10, 0}, 1.0f);
  frames(30);
  // Read while the gauge still exists, to prove that the tween was running before the object is
  // destroyed. Afterwards the reference dangles, and the checks use the handles alone.
  const int writesBefore = gauge.writes;
  EXPECT_GT(writesBefore, 0);
  destroy(object);
  frames(60);  // under AddressSanitizer a write to the freed gauge would fail here
  EXPECT_FALSE(tween.isActive());
  EXPECT_FALSE(move.isActive());
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(Tweens::liveCount(), 0u);
}

TEST_F(TransformTweenTest, ControlsOfATweenWhoseTargetJustWentNeverTouchIt) {
  // The object goes at the end of one frame; before the tweens' next step, game code finishes,
  // restarts or rewinds the tween through its handle.
  for (const char* control : {"kill with complete", "complete", "restart", "play backwards"}) {
    SCOPED_TRACE(control);
    GameObject& object = make("Panel");
    int completions = 0;
    TweenHandle move = Tweens::move(object.transform(), {0, 10, 0}, 1.0f).onComplete([&] { ++completions; });
    frames(10);
    destroy(object);
    // The object is removed at the end of this frame, which leaves the handle in use before the
    // tweens have stepped again.
    frame();
    // Made into a string so that == compares the text; on two char pointers it would compare
    // addresses.
    const std::string which = control;
    if (which == "kill with complete") move.kill(true);
    if (which == "complete") move.complete();
    if (which == "restart") move.restart();
    if (which == "play backwards") move.playBackwards();
    frame();
    // The tween must be dead by the end of the pass, also because its callback refers to
    // completions, which is local to the pass. No completion is reported, even for the two
    // controls that ask for one.
    EXPECT_FALSE(move.isActive());
    EXPECT_EQ(completions, 0);
  }
}

// Neither tween is advancing when the object goes: one is paused and the other finished after
// about 6 frames but was kept. Their removal therefore cannot depend on a running step that would
// notice the missing target.
TEST_F(TransformTweenTest, PausedAndFinishedKeptTweensGoWithTheirTarget) {
  // A scene of such objects unloading must not leave their tweens behind for good.
  GameObject& object = make("Door");
  TweenHandle paused = Tweens::move(object.transform(), {0, 10, 0}, 1.0f);
  paused.pause();
  TweenHandle kept = Tweens::scale(object.transform(), {2, 2, 2}, 0.1f).setAutoKill(false);
  frames(10);
  ASSERT_TRUE(kept.isComplete());
  // Both tweens must still be live here, or the zero at the end would prove nothing.
  ASSERT_EQ(Tweens::liveCount(), 2u);
  destroy(object);
  frames(2);
  EXPECT_FALSE(paused.isActive());
  EXPECT_FALSE(kept.isActive());
  EXPECT_EQ(Tweens::liveCount(), 0u);
}

TEST_F(TransformTweenTest, KillByTargetStopsOnlyThatObjectsTweens) {
  GameObject& a = make("A");
  GameObject& b = make("B");
  Tweens::move(a.transform(), {1, 0, 0}, 1.0f);
  Tweens::scale(a.transform(), {2, 2, 2}, 1.0f);
  auto other = Tweens::move(b.transform(), {1, 0, 0}, 1.0f);
  // The kill comes before the first frame, so a stays at its starting position. The result is the
  // number of tweens stopped, here the move and the scale.
  EXPECT_EQ(Tweens::kill(a.transform()), 2);
  frames(61);
  expectNear(a.transform().position(), {0, 0, 0});
  expectNear(b.transform().position(), {1, 0, 0});
}

TEST_F(TransformTweenTest, PathVisitsEveryWaypointInOrderAtAnEvenSpeed) {
  GameObject& mover = make("Mover");
  std::vector<int> reached;
  // The path starts from the mover's current position, the origin, which is not a waypoint itself:
  // index 0 stands for {10, 0, 0}. Three legs of 10 units in 3 s give 10 units a second.
  Tweens::path(mover.transform(), {{10, 0, 0}, {10, 0, 10}, {0, 0, 10}}, 3.0f, {.orientToPath = true})
      .setEase(Ease::Linear)
      .onWaypoint([&](int i) { reached.push_back(i); });
  frames(30);  // half a second: a sixth of the 30-unit path
  expectNear(mover.transform().position(), {5, 0, 0}, 0.05f);
  expectNear(mover.transform().forward(), {1, 0, 0});
  // 90 frames cover 15 units: the whole first leg and half of the second, which runs along z.
  frames(60);
  expectNear(mover.transform().position(), {10, 0, 5}, 0.05f);
  expectNear(mover.transform().forward(), {0, 0, 1});
  frames(100);
  expectNear(mover.transform().position(), {0, 0, 10});
  EXPECT_EQ(reached, (std::vector<int>{0, 1, 2}));
}

// At 0.1 s the mover covers 3 / 6 = 0.5 units a frame and passes 0.2 at once. At 0.01 s one frame
// crosses all three waypoints and must still announce them in order. The looping case needs 60
// frames for its two passes and must announce the full set twice.
TEST_F(TransformTweenTest, PathAnnouncesEachWaypointOncePerPassWhateverTheStepAndLoop) {
  // Three waypoints along 3 units: a fast mover passes the first one in its first frame.
  const std::vector<Vec3> line{{0.2f, 0, 0}, {2, 0, 0}, {3, 0, 0}};
  struct Case {
    const char* what;
    float duration;
    int loops;
    // Has to outlast duration * loops. The waypoint callback refers to the vector of the current
    // pass, so a tween still running into the next pass would write to a dead one.
    int frames;
    std::vector<int> expected;
  };
  const Case cases[] = {
      {"first frame passes the first waypoint", 0.1f, 1, 10, {0, 1, 2}},
      {"shorter than a frame", 0.01f, 1, 2, {0, 1, 2}},
      {"looping from the start again", 0.5f, 2, 70, {0, 1, 2, 0, 1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject& mover = make("Mover");
    std::vector<int> reached;
    Tweens::path(mover.transform(), line, c.duration)
        .setEase(Ease::Linear)
        .setLoops(c.loops, LoopType::Restart)
        .onWaypoint([&](int i) { reached.push_back(i); });
    frames(c.frames);
    EXPECT_EQ(reached, c.expected);
  }
}

TEST_F(TransformTweenTest, RestartingAPathGoesBackWithoutAnnouncingTheWaypointsBackwards) {
  GameObject& mover = make("Mover");
  std::vector<int> reached;
  TweenHandle path = Tweens::path(mover.transform(), {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, 1.0f)
                         .setEase(Ease::Linear)
                         .onWaypoint([&](int i) { reached.push_back(i); });
  // 0.75 s of a 3-unit path is 2.25 units, past the first two waypoints and short of the third.
  frames(45);
  ASSERT_EQ(reached, (std::vector<int>{0, 1}));
  // The rewind takes place inside restart, so the list is compared at once, before a new frame can
  // add to it.
  path.restart();
  EXPECT_EQ(reached, (std::vector<int>{0, 1}));
  frames(70);
  EXPECT_EQ(reached, (std::vector<int>{0, 1, 0, 1, 2}));
}

TEST_F(TransformTweenTest, CurvedPathPassesThroughItsWaypoints) {
  GameObject& mover = make("Mover");
  std::vector<Vec3> seen;
  Tweens::path(mover.transform(), {{10, 5, 0}, {20, 0, 0}}, 1.0f, {.type = PathType::CatmullRom})
      .setEase(Ease::Linear)
      .onWaypoint([&](int) { seen.push_back(mover.transform().position()); });
  frames(70);
  ASSERT_EQ(seen.size(), 2u);
  expectNear(seen[1], {20, 0, 0});
  // The first waypoint is passed within one frame's travel of it.
  EXPECT_LT(glm::length(seen[0] - Vec3(10, 5, 0)), 0.5f);
}

TEST_F(TransformTweenTest, PunchSwingsAndComesBackToRest) {
  GameObject& button = make("Button");
  button.transform().setLocalScale({1, 1, 1});
  Tweens::punchScale(button.transform(), {0.5f, 0.5f, 0.5f}, 0.5f, 4);
  float largest = 0;
  for (int i = 0; i < 40; ++i) {
    frame();
    // The punch ends at the scale it began with, so the peak is tracked to show that the button
    // moved at all.
    largest = std::max(largest, button.transform().localScale().x);
  }
  EXPECT_GT(largest, 1.2f);
  expectNear(button.transform().localScale(), {1, 1, 1});
}

}  // namespace
}  // namespace hp
