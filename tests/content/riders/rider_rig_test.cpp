/*
 * Checks the assembled rider rig and the templates a crash throws out. The first tests turn the
 * carrier or rider and apply the landing judgement to the result; the others instantiate the
 * ragdoll and the loose scooter, then look at which models show, how the bodies fall and what
 * speed they start with. Each test builds what it needs itself, and the rig member stays empty
 * until buildRiderRig fills it.
 */
#include "content/riders/rider_rig.h"

#include <gtest/gtest.h>

#include <cmath>

#include "content/riders/crash_templates.h"
#include "content/riders/scooter_model.h"
#include "engine/core/game_object.h"
#include "engine/core/template.h"
#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/spline/spline.h"
#include "game/frontend/xp_player_manager.h"
#include "game/ride/ragdoll_model_select.h"
#include "game/ride/rider_roster.h"
#include "game/ride/scooter_controller.h"
#include "game/track/skater_motor.h"
#include "tests/support/log_capture.h"
#include "tests/support/world_fixture.h"

namespace hp::test {

namespace {

class RiderRigTest : public WorldTest {
 protected:
  /// The landing judgement's two measures for the rig as it stands.
  void measures(float& forwardDot, float& upDot) const {
    const Transform& carrier = rig.carrier->transform();
    const Transform& rider = rig.controller->transform();
    // The sign is dropped, so a rider who has spun by 180 degrees measures the same as one who has
    // not. upDot keeps its sign, which is how an upside-down rider is told from an upright one.
    forwardDot = std::fabs(glm::dot(carrier.forward(), rider.forward()));
    upDot = glm::dot(carrier.up(), rider.up());
  }
  bool landsClean() const {
    float forwardDot, upDot;
    measures(forwardDot, upDot);
    const XPStats limits;
    // Low values are the clean ones: each measure must be no more than its default limit plus 0.2,
    // and one that is too high is enough to fail the landing.
    return forwardDot <= limits.horizonatalDot + 0.2f && upDot <= limits.verticallDot + 0.2f;
  }

  content::RiderRig rig;
};

TEST_F(RiderRigTest, ARiderAtRestLandsCleanWhateverTheRampsSlope) {
  rig = content::buildRiderRig(scene());
  // The carrier takes the slope while the rider's angles stay local, so the verdict must be the
  // same at each pitch and for both riding directions.
  for (float pitch : {0.0f, -40.0f, -85.0f, 60.0f}) {
    rig.carrier->transform().setEulerAngles({pitch, 0, 0});
    for (float yaw : {0.0f, 180.0f}) {
      rig.controller->transform().setLocalEulerAngles({0, yaw, 0});
      EXPECT_TRUE(landsClean()) << "pitch " << pitch << ", yaw " << yaw;
    }
  }
}

TEST_F(RiderRigTest, FlipsAndSpinsLandCleanOnlyWhenTheyComeRound) {
  rig = content::buildRiderRig(scene());
  struct Case {
    float flip, spin;
    bool clean;
  };
  // Flips turn about the rider's forward axis, spins about its up axis, as the controller turns.
  const Case cases[] = {{360, 0, true}, {40, 0, true},  {180, 0, false}, {100, 0, false},
                        {0, 180, true}, {0, 90, false}, {0, 20, true},   {360, 180, true}};
  // A flip of 180 keeps the forward axis and reverses up, so only upDot can reject it. A spin of
  // 90 keeps up, so only forwardDot can. The last case, a full flip and a half spin, only reverses
  // forward, which the absolute value hides.
  for (const Case& c : cases) {
    Transform& rider = rig.controller->transform();
    // Both rotate calls add to the current rotation, so each case must start from zero.
    rider.setLocalEulerAngles({0, 0, 0});
    rider.rotate(axes::forward, c.flip);
    rider.rotate(axes::up, c.spin);
    EXPECT_EQ(landsClean(), c.clean) << "flip " << c.flip << ", spin " << c.spin;
  }
}

TEST_F(RiderRigTest, TheBodyStandsUprightOnTheCarrier) {
  rig = content::buildRiderRig(scene());
  // The yaw shows that the body follows the carrier: if it kept to the world's axes, the forward
  // dot would be cos 30, about 0.87, and fail.
  rig.carrier->transform().setEulerAngles({0, 30, 0});
  EXPECT_NEAR(glm::dot(rig.man->up(), rig.carrier->transform().up()), 1.0f, 1e-4f);
  EXPECT_NEAR(glm::dot(rig.man->forward(), rig.carrier->transform().forward()), 1.0f, 1e-4f);
}

TEST_F(RiderRigTest, TheRagdollShowsOnlyTheChosenRiderAndFallsToTheGroundInOnePiece) {
  LogCapture log;
  auto& players = make("PlayerManager").addComponent<XPPlayerManager>();
  players.nameOfSelectedPlayer = "Lee";
  GameObject& ground = make("Ground");
  // The box is 1 high and centred at -0.5, which puts its top at y = 0.
  ground.transform().setPosition({0, -0.5f, 0});
  ground.addComponent<BoxCollider>(Vec3(40, 1, 40));
  frame();
  // Set again after the first frame, so the choice holds when the ragdoll is made, whatever the
  // manager did with it during that frame.
  players.nameOfSelectedPlayer = "Lee";

  GameObject& ragdoll = instantiate(content::ragdollTemplate(), Vec3(0, 2, 0), Quat(1, 0, 0, 0));
  int shown = 0;
  Transform* holder = ragdoll.transform().find("RagdollModels");
  ASSERT_NE(holder, nullptr);
  for (Transform* model : holder->children()) {
    if (!model->gameObject().activeSelf()) continue;
    ++shown;
    EXPECT_EQ(model->gameObject().name(), "Lee Ragdoll");
  }
  EXPECT_EQ(shown, 1);
  const auto bodies = ragdoll.getComponentsInChildren<RigidBody>();
  EXPECT_EQ(bodies.size(), 11u);
  frames(240);
  // Counted after four seconds of falling, so the joints must have survived the landing. Ten is
  // the fewest that can hold eleven bodies in one piece.
  EXPECT_EQ(ragdoll.getComponentsInChildren<Joint>().size(), 10u);
  for (const Joint* joint : ragdoll.getComponentsInChildren<Joint>()) EXPECT_TRUE(joint->connected());
  for (const RigidBody* body : bodies) {
    EXPECT_GT(body->position().y, -0.2f) << body->gameObject().name() << " fell through the ground";
    EXPECT_LT(body->position().y, 1.5f) << body->gameObject().name() << " did not come down";
  }
  EXPECT_EQ(log.count(LogLevel::Error, ""), 0);
}

TEST_F(RiderRigTest, TheLooseScooterShowsTheNamedScooterOnly) {
  GameObject& loose = instantiate(content::looseScooterTemplate());
  auto* select = loose.getComponent<RagdollModelSelect>();
  ASSERT_NE(select, nullptr);
  ASSERT_EQ(select->models.size(), content::scooterLooks().size());
  for (const Ref<GameObject>& model : select->models) EXPECT_FALSE(model->activeSelf());
  // No model answers to this name, so all of them must stay hidden rather than one being shown as
  // a default.
  select->SetVisible("Comet");
  for (const Ref<GameObject>& model : select->models) EXPECT_FALSE(model->activeSelf());
  select->SetVisible("Cyclone");
  for (const Ref<GameObject>& model : select->models) EXPECT_EQ(model->activeSelf(), model->name() == "Cyclone");
  EXPECT_NE(loose.getComponent<RigidBody>(), nullptr);
}

}  // namespace

}  // namespace hp::test

namespace hp::test {
namespace {

TEST_F(RiderRigTest, CrashDebrisFliesOnWithTheRidersTrackSpeed) {
  rig = content::buildRiderRig(scene());
  GameObject& track = make("Track");
  // The points are made before useChildrenAsControlPoints collects them. They lie on a straight
  // line along z, so the track speed appears in the z velocity alone.
  for (float z : {0.0f, 50.0f, 100.0f}) make("Point", &track.transform()).transform().setPosition({0, 0, z});
  auto& spline = track.addComponent<Spline>();
  spline.useChildrenAsControlPoints();
  rig.motor->setSpline(&spline);
  rig.motor->setDistance(20);
  rig.motor->MaxSpeed = 10;
  rig.motor->axis = 1;
  // One frame lets the motor run at its new speed before the carrier is switched off.
  frame();
  rig.carrier->setActive(false);  // as a crash does

  // The rig's own templates know its motor; the bare ones have no speed to carry on.
  GameObject& wired = instantiate(rig.controller->scooterTemplate, Vec3(0, 5, 20), Quat(1, 0, 0, 0));
  GameObject& bare = instantiate(content::looseScooterTemplate(), Vec3(5, 5, 20), Quat(1, 0, 0, 0));
  frame();
  // Debris keeps 0.7 of the track speed: 10 * 0.7 = 7, give or take 0.5. Only z is compared, since
  // gravity already acts on y.
  EXPECT_NEAR(wired.getComponent<RigidBody>()->velocity().z, 10 * 0.7f, 0.5f);
  EXPECT_NEAR(bare.getComponent<RigidBody>()->velocity().z, 0, 1e-3f);
}

}  // namespace
}  // namespace hp::test
