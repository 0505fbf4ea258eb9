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

/// The held pose of each trick. The camera sees the rider from the side, and the spins turn it
/// to face the camera, so every pose has its own outline in both views: forward and back, up and
/// down read from the side; arms and legs thrown wide read once a spin has turned the rider. The
/// three spins differ by their arms (both in, one up, both up), the flips by the shape of the body
/// (a ball, a scissor split, a plank, a crouch reaching back). Every row of the trick table needs
/// one here.
std::optional<Pose> trickPose(Trick trick) {
  Pose p;
  switch (trick) {
    case Trick::ROTATE_VERTICAL:  // the flip: a tight ball, knees to the chest, head tucked
      p.hipsOffset = {0, -0.1f, 0};
      p.rotations = {
          {J::Torso, lean(42)},          {J::Head, lean(24)},     {J::ArmL, limb(78, 6, true)}, {J::ForearmL, limb(24)},
          {J::ArmR, limb(78, 6, false)}, {J::ForearmR, limb(24)}, {J::ThighL, limb(110)},       {J::ShinL, limb(-130)},
          {J::ThighR, limb(104)},        {J::ShinR, limb(-130)},
      };
      break;
    case Trick::ROTATE_HORIZONTAL:  // the spin: a narrow pencil, standing tall, elbows in
      p.hipsOffset = {0, 0.06f, 0};
      p.rotations = {
          {J::Torso, lean(-4, 24)},      {J::Head, lean(-6, 30)}, {J::ArmL, limb(18, 2, true)}, {J::ForearmL, limb(24)},
          {J::ArmR, limb(18, 2, false)}, {J::ForearmR, limb(24)}, {J::ThighL, limb(4)},         {J::ShinL, limb(-4)},
          {J::ThighR, limb(-2)},         {J::ShinR, limb(-4)},
      };
      break;
    case Trick::NO_FOOTER:  // both feet off the deck in a scissor split, one leg ahead, one behind
      p.hipsOffset = {0, 0.16f, 0.04f};
      p.rotations = {
          {J::Torso, lean(6)},
          {J::Head, lean(-10)},
          {J::ArmL, limb(70, 4, true)},
          {J::ForearmL, limb(10)},
          {J::ArmR, limb(70, 4, false)},
          {J::ForearmR, limb(10)},
          {J::ThighL, limb(78, 24, true)},
          {J::ShinL, limb(-6)},
          {J::ThighR, limb(-58, 24, false)},
          {J::ShinR, limb(-20)},
      };
      break;
    case Trick::SUPERMAN:  // a plank: the body stretched out flat behind the bar, legs straight back
      p.hipsOffset = {0, 0.22f, -0.12f};
      p.rotations = {
          {J::Torso, lean(78)},           {J::Head, lean(-58)},   {J::ArmL, limb(112, 4, true)}, {J::ForearmL, limb(4)},
          {J::ArmR, limb(112, 4, false)}, {J::ForearmR, limb(4)}, {J::ThighL, limb(-70)},        {J::ShinL, limb(-4)},
          {J::ThighR, limb(-78)},         {J::ShinR, limb(-2)},
      };
      break;
    case Trick::TAIL_GRAB:  // bent right over, the right arm reaching straight down and back to the tail
      p.hipsOffset = {0, -0.08f, 0.02f};
      p.rotations = {
          {J::Torso, lean(64)},
          {J::Head, lean(-40)},
          {J::ArmL, limb(96, 8, true)},
          {J::ForearmL, limb(6)},
          {J::ArmR, limb(-48, 14, false)},
          {J::ForearmR, limb(-4)},
          {J::ThighL, limb(62)},
          {J::ShinL, limb(-70)},
          {J::ThighR, limb(48)},
          {J::ShinR, limb(-76)},
      };
      break;
    case Trick::NO_HANDER:  // both hands off the bar, thrown up and wide in a V, legs on the deck
      p.hipsOffset = {0, 0.02f, 0};
      p.rotations = {
          {J::Torso, lean(-10)},
          {J::Head, lean(-20)},
          {J::ArmL, limb(150, 40, true)},
          {J::ForearmL, limb(6)},
          {J::ArmR, limb(150, 40, false)},
          {J::ForearmR, limb(6)},
          {J::ThighL, limb(26)},
          {J::ShinL, limb(-34)},
          {J::ThighR, limb(4)},
          {J::ShinR, limb(-30)},
      };
      break;
    case Trick::ONE_HANDER:  // the right hand off the bar and raised straight up, the left still holding
      p.hipsOffset = {0, 0.0f, 0};
      p.rotations = {
          {J::Torso, lean(14, 0, -10)}, {J::Head, lean(-14, 0, 10)},    {J::ArmL, limb(62, 6, true)},
          {J::ForearmL, limb(16)},      {J::ArmR, limb(176, 8, false)}, {J::ForearmR, limb(0)},
          {J::ThighL, limb(22)},        {J::ShinL, limb(-24)},          {J::ThighR, limb(-8)},
          {J::ShinR, limb(-22)},
      };
      break;
    case Trick::TAIL_WHIP:  // upright hop, knees lifted high and feet forward, arms straight down on the bar
      p.hipsOffset = {0, 0.18f, 0};
      p.rotations = {
          {J::Torso, lean(2)},           {J::Head, lean(10)},    {J::ArmL, limb(44, 6, true)}, {J::ForearmL, limb(0)},
          {J::ArmR, limb(44, 6, false)}, {J::ForearmR, limb(0)}, {J::ThighL, limb(92)},        {J::ShinL, limb(-66)},
          {J::ThighR, limb(84)},         {J::ShinR, limb(-70)},
      };
      break;
    case Trick::BAR_SPIN:  // hands off to spin the bar, arms thrown out ahead and wide
      p.hipsOffset = {0, 0, 0};
      p.rotations = {
          {J::Torso, lean(14)},           {J::Head, lean(6)},     {J::ArmL, limb(90, 60, true)}, {J::ForearmL, limb(0)},
          {J::ArmR, limb(90, 60, false)}, {J::ForearmR, limb(0)}, {J::ThighL, limb(22)},         {J::ShinL, limb(-20)},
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
        name, clipOf(name, false, {{0.0f, rest}, {kPoseReached, pose}, {kPoseHeldUntil, pose}, {kPoseEnds, rest}},
                     onlyRider));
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
