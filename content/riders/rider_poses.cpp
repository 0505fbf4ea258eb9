#include "content/riders/rider_poses.h"

#include <map>
#include <optional>
#include <vector>

#include "content/riders/rider_model.h"
#include "engine/anim/animation_clip.h"
#include "engine/core/debug.h"
#include "engine/core/world.h"
#include "game/ride/trick.h"

namespace hp::content {

namespace {

using J = RiderJoint;

/// Joint rotations (local Euler degrees) and the hips' offset from rest, in metres of a 1.8 m
/// rider. Joints a pose leaves out stay at rest.
struct Pose {
  std::map<J, Vec3> rotations;
  Vec3 hipsOffset{0};
};

// Hanging limbs swing their far end forward (+Z) with a negative turn about X and outward with a
// turn about Z away from the body; upright segments lean forward with a positive turn about X.
Vec3 limb(float forward, float out = 0, bool left = true) { return {-forward, 0, left ? -out : out}; }
Vec3 lean(float forward, float twist = 0, float roll = 0) { return {forward, twist, roll}; }

Pose ride(RideStyle style) {
  const bool bmx = style == RideStyle::Bmx;
  Pose p;
  p.hipsOffset = {0, bmx ? -0.12f : -0.03f, 0};
  p.rotations = {
      {J::Torso, lean(bmx ? 24.f : 12.f)},  {J::Head, lean(bmx ? -18.f : -8.f)},
      {J::ArmL, limb(38, 6, true)},         {J::ForearmL, limb(14)},
      {J::ArmR, limb(38, 6, false)},        {J::ForearmR, limb(14)},
      {J::ThighL, limb(bmx ? 34.f : 18.f)}, {J::ShinL, limb(bmx ? -40.f : -14.f)},
      {J::ThighR, limb(bmx ? 10.f : -8.f)}, {J::ShinR, limb(bmx ? -42.f : -16.f)},
  };
  return p;
}

Pose ridePulse(RideStyle style) {
  Pose p = ride(style);
  p.hipsOffset.y -= 0.025f;
  p.rotations[J::Torso].x += 3;
  p.rotations[J::ThighL].x -= 4;
  p.rotations[J::ShinL].x += 6;
  p.rotations[J::ThighR].x -= 3;
  p.rotations[J::ShinR].x += 5;
  return p;
}

Pose landingCrouch() {
  Pose p;
  p.hipsOffset = {0, -0.2f, 0.03f};
  p.rotations = {
      {J::Torso, lean(30)},          {J::Head, lean(-22)},    {J::ArmL, limb(60, 8, true)}, {J::ForearmL, limb(28)},
      {J::ArmR, limb(60, 8, false)}, {J::ForearmR, limb(28)}, {J::ThighL, limb(58)},        {J::ShinL, limb(-66)},
      {J::ThighR, limb(34)},         {J::ShinR, limb(-74)},
  };
  return p;
}

/// The held pose of each trick: each reads differently from the side the camera sees. Every row
/// of the trick table needs one here.
std::optional<Pose> trickPose(Trick trick) {
  Pose p;
  switch (trick) {
    case Trick::ROTATE_VERTICAL:  // the flip: a tight tuck, knees to the chest
      p.hipsOffset = {0, -0.1f, 0};
      p.rotations = {
          {J::Torso, lean(42)},          {J::Head, lean(18)},     {J::ArmL, limb(78, 6, true)}, {J::ForearmL, limb(24)},
          {J::ArmR, limb(78, 6, false)}, {J::ForearmR, limb(24)}, {J::ThighL, limb(105)},       {J::ShinL, limb(-125)},
          {J::ThighR, limb(98)},         {J::ShinR, limb(-125)},
      };
      break;
    case Trick::ROTATE_HORIZONTAL:  // the spin: wound up, looking into the turn
      p.hipsOffset = {0, -0.08f, 0};
      p.rotations = {
          {J::Torso, lean(8, 28)}, {J::Head, lean(-10, 30)},      {J::ArmL, limb(48, 10, true)},
          {J::ForearmL, limb(20)}, {J::ArmR, limb(40, 4, false)}, {J::ForearmR, limb(10)},
          {J::ThighL, limb(32)},   {J::ShinL, limb(-44)},         {J::ThighR, limb(12)},
          {J::ShinR, limb(-48)},
      };
      break;
    case Trick::NO_FOOTER:  // both legs off the deck, kicked out wide
      p.hipsOffset = {0, 0.14f, 0.05f};
      p.rotations = {
          {J::Torso, lean(22)},
          {J::Head, lean(-14)},
          {J::ArmL, limb(62, 4, true)},
          {J::ForearmL, limb(18)},
          {J::ArmR, limb(62, 4, false)},
          {J::ForearmR, limb(18)},
          {J::ThighL, limb(12, 62, true)},
          {J::ShinL, limb(-8)},
          {J::ThighR, limb(12, 62, false)},
          {J::ShinR, limb(-8)},
      };
      break;
    case Trick::SUPERMAN:  // body stretched out behind the bar, legs straight back
      p.hipsOffset = {0, 0.22f, -0.12f};
      p.rotations = {
          {J::Torso, lean(72)},           {J::Head, lean(-55)},   {J::ArmL, limb(108, 4, true)}, {J::ForearmL, limb(6)},
          {J::ArmR, limb(108, 4, false)}, {J::ForearmR, limb(6)}, {J::ThighL, limb(-62)},        {J::ShinL, limb(-12)},
          {J::ThighR, limb(-74)},         {J::ShinR, limb(-8)},
      };
      break;
    case Trick::TAIL_GRAB:  // deep crouch, the right hand down on the tail of the deck
      p.hipsOffset = {0, -0.16f, 0.02f};
      p.rotations = {
          {J::Torso, lean(48)},
          {J::Head, lean(-30)},
          {J::ArmL, limb(62, 6, true)},
          {J::ForearmL, limb(24)},
          {J::ArmR, limb(-28, 22, false)},
          {J::ForearmR, limb(-18)},
          {J::ThighL, limb(88)},
          {J::ShinL, limb(-112)},
          {J::ThighR, limb(70)},
          {J::ShinR, limb(-118)},
      };
      break;
    case Trick::NO_HANDER:  // both hands up in the air
      p.hipsOffset = {0, 0.02f, 0};
      p.rotations = {
          {J::Torso, lean(-6)},
          {J::Head, lean(-16)},
          {J::ArmL, limb(160, 28, true)},
          {J::ForearmL, limb(12)},
          {J::ArmR, limb(160, 28, false)},
          {J::ForearmR, limb(12)},
          {J::ThighL, limb(26)},
          {J::ShinL, limb(-30)},
          {J::ThighR, limb(0)},
          {J::ShinR, limb(-28)},
      };
      break;
    case Trick::ONE_HANDER:  // the right hand off the bar, flung out to the side
      p.hipsOffset = {0, -0.02f, 0};
      p.rotations = {
          {J::Torso, lean(10, 0, -8)}, {J::Head, lean(-12, 0, 10)},     {J::ArmL, limb(38, 6, true)},
          {J::ForearmL, limb(14)},     {J::ArmR, limb(20, 112, false)}, {J::ForearmR, limb(0, 12, false)},
          {J::ThighL, limb(20)},       {J::ShinL, limb(-18)},           {J::ThighR, limb(-10)},
          {J::ShinR, limb(-20)},
      };
      break;
    case Trick::TAIL_WHIP:  // a hop with the knees up, so the deck can whip round below the feet
      p.hipsOffset = {0, 0.16f, 0};
      p.rotations = {
          {J::Torso, lean(26)},          {J::Head, lean(12)},     {J::ArmL, limb(52, 6, true)}, {J::ForearmL, limb(32)},
          {J::ArmR, limb(52, 6, false)}, {J::ForearmR, limb(32)}, {J::ThighL, limb(76)},        {J::ShinL, limb(-100)},
          {J::ThighR, limb(70)},         {J::ShinR, limb(-100)},
      };
      break;
    case Trick::BAR_SPIN:  // hands off to spin the bar, arms thrown wide
      p.hipsOffset = {0, 0, 0};
      p.rotations = {
          {J::Torso, lean(14)},           {J::Head, lean(6)},     {J::ArmL, limb(24, 70, true)}, {J::ForearmL, limb(0)},
          {J::ArmR, limb(24, 70, false)}, {J::ForearmR, limb(0)}, {J::ThighL, limb(22)},         {J::ShinL, limb(-20)},
          {J::ThighR, limb(-6)},          {J::ShinR, limb(-22)},
      };
      break;
    default: return std::nullopt;
  }
  return p;
}

/// Keys `pose` at `time` for every rider's skeleton (or only `onlyRider`'s).
void key(AnimationClip& clip, float time, const Pose& pose, const std::string& onlyRider) {
  for (const RiderProfile& look : riderRoster()) {
    if (!onlyRider.empty() && look.name != onlyRider) continue;
    for (const JointPlacement& placement : skeletonOf(look)) {
      const std::string name = riderJointName(look.name, placement.joint);
      auto it = pose.rotations.find(placement.joint);
      clip.rotationKey(name, time, it == pose.rotations.end() ? Vec3(0) : it->second);
      if (placement.joint == J::Hips) clip.positionKey(name, time, placement.position + pose.hipsOffset * look.height);
    }
  }
}

std::shared_ptr<AnimationClip> clipOf(const std::string& name, bool loop,
                                      const std::vector<std::pair<float, Pose>>& keys, const std::string& onlyRider) {
  auto clip = std::make_shared<AnimationClip>(name, loop);
  for (const auto& [time, pose] : keys) key(*clip, time, pose, onlyRider);
  return clip;
}

}  // namespace

std::shared_ptr<AnimatorController> buildRiderController(RideStyle style, const std::string& onlyRider) {
  const std::string base = style == RideStyle::Scooter ? kScooterController : kBmxController;
  auto controller = std::make_shared<AnimatorController>(onlyRider.empty() ? base : base + "_" + onlyRider);
  const Pose rest = ride(style);
  controller->state("Ride", clipOf("Ride", true, {{0.0f, rest}, {0.6f, ridePulse(style)}, {1.2f, rest}}, onlyRider));
  controller->state("Land",
                    clipOf("Land", false, {{0.0f, landingCrouch()}, {0.3f, landingCrouch()}, {0.7f, rest}}, onlyRider));
  controller->trigger(kLandTrigger);
  AnimatorTransition land;
  land.to = "Land";
  land.conditions = {{ConditionKind::Trigger, kLandTrigger}};
  land.blendTime = 0.06f;
  land.canTransitionToSelf = true;
  controller->transition(land);
  controller->afterExit("Land", "Ride", 1.0f, 0.1f);

  for (const TrickRow& trick : trickTable()) {
    const std::string name(trick.identifier);
    std::optional<Pose> held = trickPose(trick.id);
    if (!held) Debug::error("Rider poses: the trick " + name + " has no pose; it shows the ride");
    const Pose pose = held ? *held : rest;
    controller->state(
        name,
        clipOf(name, false, {{0.0f, rest}, {kPoseReached, pose}, {kPoseHeldUntil, pose}, {1.05f, rest}}, onlyRider));
    controller->trigger(name);
    AnimatorTransition into;
    into.to = name;
    into.conditions = {{ConditionKind::Trigger, name}};
    into.blendTime = 0.08f;
    into.canTransitionToSelf = true;
    controller->transition(into);
    controller->afterExit(name, "Ride", 1.0f, 0.12f);
  }
  return controller;
}

std::shared_ptr<const AnimatorController> singleRiderController(World& world, const std::string& rider) {
  const std::string name = std::string(kScooterController) + "_" + rider;
  if (auto made = world.resources().load<AnimatorController>(name)) return made;
  auto made = buildRiderController(RideStyle::Scooter, rider);
  world.resources().add<AnimatorController>(name, made);
  return made;
}

void registerRiderControllers(World& world) {
  world.resources().add<AnimatorController>(kScooterController, buildRiderController(RideStyle::Scooter));
  world.resources().add<AnimatorController>(kBmxController, buildRiderController(RideStyle::Bmx));
}

}  // namespace hp::content
