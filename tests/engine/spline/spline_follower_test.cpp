/*
 * Moves a SplineFollower along a straight track of known length and checks where it ends up and
 * which control points it announces. Tests either let the world's frames move it at 60 a second,
 * or switch autoAdvance off and call advance() with exact seconds, where the distance is speed
 * times time. SetUp records each announcement as the point's name and a sign for the direction, so
 * one list shows order, repeats and turns. CP0001 lies at distance 0 and CP0008 at 70, which is
 * the basis for the expected numbers.
 */
#include "engine/spline/spline_follower.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "tests/support/world_fixture.h"

namespace hp {
namespace {

// Eight control points "CP0001" ... "CP0008" on a straight track, 10 units apart.
class FollowerTest : public test::WorldTest {
 protected:
  void SetUp() override {
    GameObject& track = make("Track");
    for (int i = 0; i < 8; ++i) {
      GameObject& cp = make("CP000" + std::to_string(i + 1), &track.transform());
      cp.transform().setPosition({float(i) * 10.0f, 0, 0});
    }
    spline = &track.addComponent<Spline>();
    // Runs after the children exist, since they are what it takes as control points, in the order
    // they were made.
    spline->useChildrenAsControlPoints();
    GameObject& rider = make("Player");
    follower = &rider.addComponent<SplineFollower>();
    follower->controlPointReached.subscribe([this](GameObject& cp) {
      // The direction is read at the moment of the announcement, so after a turn the sign is
      // already that of the way back.
      reached.push_back(cp.name() + (follower->direction == SplineDirection::Forward ? "+" : "-"));
    });
  }

  // Placing the follower with setDistance() announces nothing, even right on a point: a ride from
  // 0 does not report CP0001.
  void ride(float startDistance, float speed, SplineDirection direction) {
    follower->setSpline(spline);
    follower->setDistance(startDistance);
    follower->speed = speed;
    follower->direction = direction;
  }

  Spline* spline = nullptr;
  SplineFollower* follower = nullptr;
  std::vector<std::string> reached;
};

using Names = std::vector<std::string>;

TEST_F(FollowerTest, ForwardPassesAreAnnouncedInOrderOnceEach) {
  ride(5.0f, 10.0f, SplineDirection::Forward);
  frames(180);  // 3 seconds: from 5 to 35
  // The points at 10, 20 and 30 lie between 5 and 35.
  EXPECT_EQ(reached, (Names{"CP0002+", "CP0003+", "CP0004+"}));
  EXPECT_NEAR(follower->distance(), 35.0f, 0.01f);
  EXPECT_NEAR(follower->transform().position().x, 35.0f, 0.01f);
}

TEST_F(FollowerTest, BackwardPassesAreAnnouncedInReverseOrder) {
  ride(65.0f, 10.0f, SplineDirection::Backward);
  frames(180);
  // Three seconds at 10 units a second lead from 65 down to 35, past 60, 50 and 40.
  EXPECT_EQ(reached, (Names{"CP0007-", "CP0006-", "CP0005-"}));
}

TEST_F(FollowerTest, OneLargeStepAnnouncesEveryPointItCrossesInOrder) {
  ride(5.0f, 100.0f, SplineDirection::Forward);
  follower->autoAdvance = false;
  follower->advance(0.35f);  // 5 -> 40, arriving exactly on CP0005
  EXPECT_EQ(reached, (Names{"CP0002+", "CP0003+", "CP0004+", "CP0005+"}));
  reached.clear();
  follower->direction = SplineDirection::Backward;
  follower->advance(0.25f);  // 40 -> 15: leaving CP0005 does not pass it again
  EXPECT_EQ(reached, (Names{"CP0004-", "CP0003-"}));
}

TEST_F(FollowerTest, StandingOnAPointAndMovingOnDoesNotAnnounceItTwice) {
  ride(0.0f, 10.0f, SplineDirection::Forward);
  follower->autoAdvance = false;
  follower->advance(1.0f);  // onto CP0002 exactly
  follower->advance(0.5f);
  // A step of no length must not announce anything, whether on a point or between two.
  follower->advance(0.0f);
  follower->advance(0.5f);  // onto CP0003
  EXPECT_EQ(reached, (Names{"CP0002+", "CP0003+"}));
}

TEST_F(FollowerTest, WithNoSplineItNeitherMovesNorAnnounces) {
  follower->transform().setPosition({3, 4, 5});
  follower->speed = 50.0f;
  frames(60);
  follower->advance(1.0f);
  EXPECT_EQ(follower->transform().position(), Vec3(3, 4, 5));
  EXPECT_TRUE(reached.empty());

  // A spline that goes away stops it too.
  ride(5.0f, 10.0f, SplineDirection::Forward);
  // The follower has to notice by itself that its spline is gone. Had it kept moving, 60 frames
  // would have taken it from 5 to 15 and past CP0002.
  destroy(spline->gameObject());
  frames(60);
  EXPECT_TRUE(reached.empty());
  EXPECT_EQ(follower->spline(), nullptr);
}

TEST_F(FollowerTest, ManualAdvanceOnlyWhenItsOwnUpdateIsOff) {
  ride(5.0f, 10.0f, SplineDirection::Forward);
  follower->autoAdvance = false;
  frames(60);
  EXPECT_FLOAT_EQ(follower->distance(), 5.0f);
  follower->advance(1.0f);
  EXPECT_NEAR(follower->distance(), 15.0f, 1e-3f);
}

TEST_F(FollowerTest, TimeScaleZeroHoldsIt) {
  ride(5.0f, 10.0f, SplineDirection::Forward);
  Time::setTimeScale(0.0f);
  // At normal speed these frames would lead to 15. The follower's own update goes by scaled time,
  // so it stays at 5.
  frames(60);
  EXPECT_FLOAT_EQ(follower->distance(), 5.0f);
}

// No endBehaviour is set, so clamping is the default. The end at 70 is reached after 1.5 of the 4
// seconds, and the rest of the frames push against it without announcing CP0008 again.
TEST_F(FollowerTest, ClampStopsAtTheEndHavingAnnouncedItOnce) {
  ride(55.0f, 10.0f, SplineDirection::Forward);
  frames(240);
  EXPECT_EQ(reached, (Names{"CP0007+", "CP0008+"}));
  EXPECT_NEAR(follower->distance(), 70.0f, 1e-3f);
}

TEST_F(FollowerTest, PingPongTurnsRoundAtTheEnd) {
  ride(55.0f, 100.0f, SplineDirection::Forward);
  follower->endBehaviour = SplineEndBehaviour::PingPong;
  follower->autoAdvance = false;
  follower->advance(0.4f);  // 55 -> 70, then back to 45
  // The 40 units split into 15 to the end and 25 back. The end point is announced once, as an
  // arrival, while CP0007 is passed in both directions.
  EXPECT_EQ(reached, (Names{"CP0007+", "CP0008+", "CP0007-", "CP0006-"}));
  EXPECT_EQ(follower->direction, SplineDirection::Backward);
  EXPECT_NEAR(follower->distance(), 45.0f, 1e-3f);
}

TEST_F(FollowerTest, LoopOnAnOpenSplineCarriesOnFromTheStart) {
  ride(65.0f, 100.0f, SplineDirection::Forward);
  follower->endBehaviour = SplineEndBehaviour::Loop;
  follower->autoAdvance = false;
  follower->advance(0.2f);  // 65 -> 70, jump to 0, on to 15
  // The jump from 70 to 0 uses up no distance, but arriving at the start does announce CP0001.
  EXPECT_EQ(reached, (Names{"CP0008+", "CP0001+", "CP0002+"}));
  EXPECT_NEAR(follower->distance(), 15.0f, 1e-3f);
}

TEST_F(FollowerTest, LoopRoundAClosedSplinePassesTheFirstPointOnce) {
  // Close the track into a ring: 8 points on a circle.
  for (int i = 0; i < 8; ++i) {
    const float a = float(i) * 2.0f * 3.14159265f / 8.0f;
    spline->controlPoint(std::size_t(i))->transform().setPosition({20 * std::cos(a), 0, 20 * std::sin(a)});
  }
  spline->setClosed(true);
  const float lap = spline->length();
  // The start is half a unit past CP0008, so that point is already behind. With a speed of one lap
  // a second, the time given to advance() is a fraction of a lap.
  ride(spline->distanceOf(7) + 0.5f, lap, SplineDirection::Forward);
  follower->endBehaviour = SplineEndBehaviour::Loop;
  follower->autoAdvance = false;
  // Travels from 0.5 past CP0008 to 0.5 past CP0003. On a ring, distance 0 and the full length are
  // the same place, so CP0001 could be counted at both; it must appear once.
  follower->advance((spline->distanceOf(2) - spline->distanceOf(7) + lap) / lap);
  EXPECT_EQ(reached, (Names{"CP0001+", "CP0002+", "CP0003+"}));
}

TEST_F(FollowerTest, FacesAlongTheSplineInBothDirectionsWithItsUpVector) {
  GameObject& cp = *spline->controlPoint(7);
  cp.transform().setPosition({70, 0, 0});
  ride(5.0f, 10.0f, SplineDirection::Forward);
  follower->upVector = {0, 0, 1};
  frame();
  Vec3 forward = follower->transform().forward();
  EXPECT_NEAR(forward.x, 1.0f, 1e-4f);
  EXPECT_NEAR(follower->transform().up().z, 1.0f, 1e-4f);
  // Going backward changes the movement but not the facing, so forward stays along +x.
  follower->direction = SplineDirection::Backward;
  frames(10);
  forward = follower->transform().forward();
  EXPECT_NEAR(forward.x, 1.0f, 1e-4f);  // rolls back without turning round
}

TEST_F(FollowerTest, HandlerThatClearsTheSplineStopsFurtherAnnouncements) {
  // Added after the recorder from SetUp. The step from 5 to 45 crosses four points, but the rest
  // of them must be dropped once the first announcement has cleared the spline.
  follower->controlPointReached.subscribe([this](GameObject&) { follower->setSpline(nullptr); });
  ride(5.0f, 100.0f, SplineDirection::Forward);
  follower->autoAdvance = false;
  follower->advance(0.4f);
  EXPECT_EQ(reached, (Names{"CP0002+"}));
}

}  // namespace
}  // namespace hp
