/*
 * Plays the riders' animations and compares joint rotations to show that riding, each trick and
 * the landing look different and lead back to the ride. One Animator on the shared parent drives
 * the models of the whole roster, so a single trigger poses every rider at once. pose() advances
 * the world and takes a snapshot of rotations, and largestTurn compares two snapshots index by
 * index.
 */
#include "content/riders/rider_poses.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/riders/rider_model.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "game/ride/rider_roster.h"
#include "game/ride/trick.h"
#include "tests/support/world_fixture.h"

namespace hp::test {

namespace {

using content::RiderJoint;

class RiderPoses : public WorldTest {
 protected:
  // Controllers are registered before loadController asks for one by name.
  void SetUp() override {
    content::registerRiderControllers(*world);
    GameObject& man = make("Man");
    for (const RiderProfile& look : riderRoster()) {
      content::buildRiderModel(scene(), man.transform(), look);
    }
    animator = &man.addComponent<Animator>();
    animator->loadController(content::kScooterController);
    this->man = &man;
  }

  /// Each joint's local rotation for every rider, after `seconds` in the current state.
  std::vector<Quat> pose(float seconds) {
    // Part frames are cut off: 0.5 seconds runs 30 frames, while 0.33 runs 19.
    frames(int(seconds * 60));
    std::vector<Quat> all;
    for (const RiderProfile& look : riderRoster()) {
      for (RiderJoint joint : content::kRiderJoints) {
        Transform* t = findJoint(look.name, joint);
        // A missing joint still takes its slot, so that later joints keep the same index in every
        // snapshot.
        all.push_back(t ? t->localRotation() : Quat(0, 0, 0, 0));
      }
    }
    return all;
  }

  // Searches the whole scene and returns the first object with the joint's name, or null. The
  // rider's name is part of the key, which keeps the models apart.
  Transform* findJoint(const std::string& rider, RiderJoint joint) {
    for (const auto& object : scene().objects()) {
      if (object->name() == content::riderJointName(rider, joint)) return &object->transform();
    }
    return nullptr;
  }

  // Takes the greatest difference, not an average, so one joint that turns far enough passes a
  // threshold. b must be at least as long as a.
  static float largestTurn(const std::vector<Quat>& a, const std::vector<Quat>& b) {
    float largest = 0;
    for (std::size_t i = 0; i < a.size(); ++i) largest = std::max(largest, angleBetween(a[i], b[i]));
    return largest;
  }

  GameObject* man = nullptr;
  Animator* animator = nullptr;
};

TEST_F(RiderPoses, EveryRiderHasEveryJointAndTheRideMovesThemAll) {
  const std::vector<Quat> riding = pose(0.5f);
  for (const RiderProfile& look : riderRoster()) {
    for (RiderJoint joint : content::kRiderJoints) {
      EXPECT_NE(findJoint(look.name, joint), nullptr) << content::riderJointName(look.name, joint);
    }
  }
  EXPECT_EQ(animator->currentStateName(), "Ride");
  // Quat(1, 0, 0, 0) is no rotation, so this measures how far the ride bends the models from
  // unturned joints.
  EXPECT_GT(largestTurn(riding, std::vector<Quat>(riding.size(), Quat(1, 0, 0, 0))), 20.0f);
}

TEST_F(RiderPoses, EachTrickFreezesInItsOwnClearlyDifferentPose) {
  const std::vector<Quat> riding = pose(0.5f);
  std::vector<std::vector<Quat>> held;
  std::vector<std::string> names;
  for (const TrickRow& row : trickTable()) {
    const std::string trick(row.identifier);
    // Where the trick routine freezes it: its pause point, played at its animation speed.
    EXPECT_LE(row.pausePoint * row.animSpeed, content::kPoseHeldUntil) << trick << " freezes after its pose";
    animator->setTrigger(trick);
    animator->setSpeed(row.animSpeed);
    // The wait is in world time while the animation runs at animSpeed: a pause point of 0.4 at
    // speed 1.5 would freeze it 0.6 seconds in.
    std::vector<Quat> at = pose(row.pausePoint);
    animator->setSpeed(1);
    EXPECT_EQ(animator->currentStateName(), trick);
    EXPECT_GT(largestTurn(at, riding), 25.0f) << trick << " looks like riding";
    // Compares with the tricks already held, so each pair is checked once.
    for (std::size_t other = 0; other < held.size(); ++other) {
      EXPECT_GT(largestTurn(at, held[other]), 15.0f) << trick << " looks like " << names[other];
    }
    held.push_back(at);
    names.push_back(trick);
    // Played on, the trick eases back into the ride.
    frames(int(content::kPoseEnds * 60) + 30);
    EXPECT_EQ(animator->currentStateName(), "Ride") << trick;
  }
}

TEST_F(RiderPoses, LandingCrouchesAndReturnsToTheRide) {
  const std::vector<Quat> riding = pose(0.5f);
  animator->setTrigger(content::kLandTrigger);
  EXPECT_GT(largestTurn(pose(0.2f), riding), 25.0f);
  frames(60);
  EXPECT_EQ(animator->currentStateName(), "Ride");
}

}  // namespace

}  // namespace hp::test
