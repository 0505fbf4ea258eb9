/*
 * Builds the reusable props of the places: animated spectators, trains, waypoint movers, doorways
 * and fires. A builder creates a small tree of objects under the given parent, fills it with
 * merged scenery meshes, then adds the gameplay components that drive it. Links between parts rest
 * on shared names or on hierarchy: clips address joints by object name, movers get their path by
 * name, and a door hangs below its trigger. The spectators share a single animator controller, and
 * buildMover() leaves the caller's Scenery empty.
 */
#include "content/places/stage_props.h"

#include <utility>

#include "content/places/swinging_door.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "game/stage/fire_fx_controller.h"
#include "game/stage/people_watching_anim.h"
#include "game/stage/tween_train.h"
#include "game/stage/xp_door_enter.h"
#include "game/stage/xp_follow_waypoints.h"
#include "game/stage/xp_path.h"
#include "game/stage/xp_trigger_door.h"

namespace hp::content {

namespace {

// Arms hang from the shoulders along -Y; turning about Z lifts them sideways (the left arm the
// negative way), about X brings them forward.
std::shared_ptr<AnimationClip> idleClip() {
  // The joint names in these clips must match the objects buildSpectator() creates. The first and
  // last keys are equal, so the three-second sway repeats without a jump.
  auto clip = std::make_shared<AnimationClip>("SpectatorIdle");
  clip->rotationKey("ArmL", 0, Vec3(0, 0, -6))
      .rotationKey("ArmL", 1.5f, Vec3(0, 0, -10))
      .rotationKey("ArmL", 3, Vec3(0, 0, -6));
  clip->rotationKey("ArmR", 0, Vec3(0, 0, 6))
      .rotationKey("ArmR", 1.5f, Vec3(0, 0, 10))
      .rotationKey("ArmR", 3, Vec3(0, 0, 6));
  clip->positionKey("Body", 0, Vec3(0));  // back down after a cheer
  clip->rotationKey("Body", 0, Vec3(0, -4, 0))
      .rotationKey("Body", 1.5f, Vec3(0, 4, 0))
      .rotationKey("Body", 3, Vec3(0, -4, 0));
  return clip;
}

std::shared_ptr<AnimationClip> cheerClip() {
  auto clip = std::make_shared<AnimationClip>("SpectatorCheer");
  for (float t : {0.0f, 0.5f, 1.0f}) {
    // The exact comparison works because `t` is copied from the same literal. The middle key lifts
    // the arms from 145 to 172 degrees and the body by 0.12, which makes one hop per second.
    const bool high = t == 0.5f;
    clip->rotationKey("ArmL", t, Vec3(0, 0, high ? -172 : -145));
    clip->rotationKey("ArmR", t, Vec3(0, 0, high ? 172 : 145));
    clip->positionKey("Body", t, Vec3(0, high ? 0.12f : 0, 0));
  }
  return clip;
}

std::shared_ptr<AnimationClip> clapClip() {
  auto clip = std::make_shared<AnimationClip>("SpectatorClap");
  for (float t : {0.0f, 0.17f, 0.34f}) {
    const bool together = t == 0.17f;
    // -70 about X brings both arms forward, and the opposite Z angles swing the hands in to meet
    // at the middle key. One cycle takes 0.34 s, roughly three claps a second.
    clip->rotationKey("ArmL", t, Vec3(-70, 0, together ? 18 : -8));
    clip->rotationKey("ArmR", t, Vec3(-70, 0, together ? -18 : 8));
  }
  return clip;
}

std::shared_ptr<AnimationClip> waveClip() {
  auto clip = std::make_shared<AnimationClip>("SpectatorWave");
  // A single key holds the left arm at its idle angle while the right one swings between 160 and
  // 125 degrees.
  clip->rotationKey("ArmL", 0, Vec3(0, 0, -6));
  for (float t : {0.0f, 0.35f, 0.7f}) clip->rotationKey("ArmR", t, Vec3(0, 0, t == 0.35f ? 125 : 160));
  return clip;
}

// Scales the colour and leaves alpha alone; factors below 1 darken. The result is not clamped.
Color shade(const Color& c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

}  // namespace

std::shared_ptr<const AnimatorController> spectatorController() {
  // Built on the first call and shared from then on; it is const because a change would reach all
  // spectators.
  static const std::shared_ptr<const AnimatorController> controller = [] {
    auto c = std::make_shared<AnimatorController>("Spectator");
    c->state("Idle", idleClip()).state("Cheer", cheerClip()).state("Clap", clapClip()).state("Wave", waveClip());
    // Each pose has a bool of the same name that leads in from Idle when true and back when false.
    // No transition joins two poses directly, so going from Cheer to Clap passes through Idle.
    // Names given to buildSpectator() as `anims` should be among these three.
    for (const char* pose : {"Cheer", "Clap", "Wave"}) {
      c->boolParameter(pose);
      c->onBool("Idle", pose, pose, true, 0.25f);
      c->onBool(pose, "Idle", pose, false, 0.3f);
    }
    return c;
  }();
  return controller;
}

SpectatorLook randomSpectatorLook(Rng& rng) {
  static const unsigned shirts[] = {0xe63946, 0xf4a261, 0x2a9d8f, 0x457b9d, 0xffb703, 0x8338ec, 0xff006e, 0x06d6a0};
  static const unsigned trousers[] = {0x1d3557, 0x264653, 0x3a3a3a, 0x6b705c, 0x4a4e69};
  static const unsigned skins[] = {0xf1c27d, 0xe0ac69, 0xc68642, 0x8d5524, 0xffdbac};
  static const unsigned hair[] = {0x2b2b2b, 0x6f4e37, 0xd4a017, 0x8b3a1a, 0x111111};
  // The list's size is the upper bound, so the index stays valid because the integer range leaves
  // that bound out.
  auto pick = [&rng](const auto& list) { return Color::fromRgb(list[rng.range(0, int(std::size(list)))]); };
  // Braced initialisers run left to right, so the four draws come in a fixed order and a seeded
  // generator gives the same person again.
  return {pick(shirts), pick(trousers), pick(skins), pick(hair)};
}

GameObject& buildSpectator(Transform& parent, const std::string& name, const Vec3& at, float yaw,
                           const SpectatorLook& look, std::vector<std::string> anims,
                           std::shared_ptr<Material> material) {
  GameObject& person = GameObject::create(name, &parent);
  person.transform().setLocalPosition(at);
  person.transform().setLocalEulerAngles({0, yaw, 0});

  // All visible parts hang below Body, so the clips can lift and turn the figure, arms included,
  // without touching the person's own placement.
  GameObject& body = GameObject::create("Body", &person.transform());
  Scenery figure;
  figure.box({-0.12f, 0, 0}, {0.18f, 0.85f, 0.22f}, look.trousers);
  figure.box({0.12f, 0, 0}, {0.18f, 0.85f, 0.22f}, look.trousers);
  figure.box({0, 0.85f, 0}, {0.52f, 0.62f, 0.28f}, look.shirt);
  figure.box({0, 1.47f, 0}, {0.26f, 0.28f, 0.26f}, look.skin);
  figure.box({0, 1.72f, -0.02f}, {0.28f, 0.09f, 0.3f}, look.hair);
  figure.build(body.transform(), "Figure", material);

  // Each arm is a joint at shoulder height with its mesh hung below, so turning the joint swings
  // the arm from the shoulder. The shirt is 0.26 to a side and a sleeve 0.07, so x 0.33 makes them
  // just touch.
  for (const auto& [joint, x] : {std::pair{"ArmL", -0.33f}, std::pair{"ArmR", 0.33f}}) {
    GameObject& arm = GameObject::create(joint, &body.transform());
    arm.transform().setLocalPosition({x, 1.42f, 0});
    Scenery sleeve;
    sleeve.box({0, -0.62f, 0}, {0.14f, 0.5f, 0.14f}, look.shirt);
    sleeve.box({0, -0.72f, 0}, {0.12f, 0.1f, 0.12f}, look.skin);
    sleeve.build(arm.transform(), "Sleeve", material);
  }

  person.addComponent<Animator>(spectatorController());
  person.addComponent<PeopleWatchingAnim>().anims = std::move(anims);
  return person;
}

GameObject& buildTrain(Transform& parent, const Vec3& lineStart, const Vec3& lineEnd, const TrainLook& look,
                       std::shared_ptr<Material> material) {
  GameObject& line = GameObject::create("TrainLine", &parent);
  line.transform().setLocalPosition(lineStart);
  // Only the horizontal direction is used, so the two points must differ in x or z; otherwise this
  // normalizes a zero vector.
  const Vec3 along = glm::normalize(Vec3(lineEnd.x - lineStart.x, 0, lineEnd.z - lineStart.z));
  // Aiming local Z along `along` x up leaves local X pointing down the line. Rails, sleepers and
  // cars can then be laid out along plain X.
  line.transform().setLocalRotation(lookRotation(glm::cross(along, axes::up)));

  Scenery rails;
  for (float z : {-0.72f, 0.72f}) rails.box({-80, 0, z}, {340, 0.12f, 0.1f}, Color::fromRgb(0x9aa0a6));
  // Sleepers only where the line is in view, round the stop.
  for (float x = TweenTrain::kStopX - 70; x < TweenTrain::kStopX + 70; x += 4) {
    rails.box({x, -0.05f, 0}, {0.4f, 0.06f, 2.2f}, Color::fromRgb(0x5c4033));
  }
  rails.build(line.transform(), "Rails", material, false);

  GameObject& train = GameObject::create("Train", &line.transform());
  // Starts at the mirror image of kGoneX about kStopX, as far from the stop on one side as the
  // gone point is on the other.
  train.transform().setLocalPosition({TweenTrain::kStopX + (TweenTrain::kStopX - TweenTrain::kGoneX), 0, 0});
  Scenery cars;
  constexpr float kCar = 11.0f, kGap = 0.6f;
  for (int i = 0; i < look.cars; ++i) {
    // The cars extend towards +X from the train's origin: the first spans 0 to 11 and the second
    // 11.6 to 22.6. The windscreen at the origin makes -X the front.
    const float x = float(i) * (kCar + kGap) + kCar * 0.5f;
    cars.box({x, 0.35f, 0}, {kCar, 2.5f, 2.5f}, look.body);
    // The car's side is at 1.25. Windows reach 1.28 and stripes 1.29, so neither shares a plane
    // with the body and flickers.
    cars.box({x, 1.45f, -1.26f}, {kCar - 1.2f, 0.7f, 0.04f}, look.windows);
    cars.box({x, 1.45f, 1.26f}, {kCar - 1.2f, 0.7f, 0.04f}, look.windows);
    cars.box({x, 0.75f, -1.27f}, {kCar, 0.22f, 0.04f}, look.stripe);
    cars.box({x, 0.75f, 1.27f}, {kCar, 0.22f, 0.04f}, look.stripe);
    cars.box({x, 2.85f, 0}, {kCar - 0.4f, 0.3f, 2.1f}, look.roof);
    cars.box({x, 0.0f, 0}, {kCar - 2.0f, 0.35f, 1.8f}, shade(look.roof, 0.5f));
  }
  cars.box({-0.03f, 1.3f, 0}, {0.06f, 0.9f, 2.0f}, look.windows);  // windscreen
  cars.build(train.transform(), "Cars", material);
  train.addComponent<TweenTrain>();
  return line;
}

GameObject& buildMover(Transform& parent, const std::string& name, const std::vector<Vec3>& nodes, Scenery& model,
                       std::shared_ptr<Material> material, const MoverSettings& settings) {
  // The path is the mover's sibling, not its child; otherwise the nodes would travel along with
  // the mover.
  GameObject& route = GameObject::create(name + "Path", &parent);
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    GameObject::create("Node" + std::to_string(i), &route.transform()).transform().setLocalPosition(nodes[i]);
  }
  // Must come after the loop, since it takes the nodes from the children that exist at this point.
  route.addComponent<XPPath>().useChildrenAsNodes();

  GameObject& mover = GameObject::create(name, &parent);
  // Starting on the first node avoids a run-in from the parent's origin. With no nodes the mover
  // stays at that origin.
  if (!nodes.empty()) mover.transform().setLocalPosition(nodes.front());
  model.build(mover.transform(), name + "Model", material);
  auto& follower = mover.addComponent<XPFollowWaypoints>();
  // The route is handed over by name, so movers in one scene need distinct names or their path
  // names would be the same.
  follower.pathName = route.name();
  follower.speed = settings.speed;
  follower.reachDistance = settings.reachDistance;
  follower.rotationSpeed = settings.rotationSpeed;
  if (settings.solid) {
    // The box stands on the mover's origin: a height of 1.0 gives a centre at 0.5. The body is
    // kinematic because the waypoints move it, not forces.
    mover.addComponent<BoxCollider>(settings.solidSize).setCenter({0, settings.solidSize.y * 0.5f, 0});
    mover.addComponent<RigidBody>().setKinematic(true);
  }
  return mover;
}

// Adds a figure frozen in mid-step to `model`, for use with buildMover(). It has no joints, so the
// stride is built in: the left leg is 0.04 forward with the left arm 0.05 back, and the right side
// is the reverse.
void walkerModel(Scenery& model, const SpectatorLook& look) {
  model.box({-0.11f, 0, 0.04f}, {0.17f, 0.85f, 0.2f}, look.trousers);
  model.box({0.11f, 0, -0.04f}, {0.17f, 0.85f, 0.2f}, look.trousers);
  model.box({0, 0.85f, 0}, {0.5f, 0.6f, 0.27f}, look.shirt);
  model.box({-0.32f, 0.78f, -0.05f}, {0.13f, 0.62f, 0.13f}, look.shirt);
  model.box({0.32f, 0.78f, 0.05f}, {0.13f, 0.62f, 0.13f}, look.shirt);
  model.box({0, 1.45f, 0}, {0.25f, 0.27f, 0.25f}, look.skin);
  model.box({0, 1.7f, -0.02f}, {0.27f, 0.09f, 0.29f}, look.hair);
}

GameObject& buildDoorway(Transform& parent, const std::string& name, const Vec3& at, const Vec3& size, float yaw,
                         const Color& doorColor, std::shared_ptr<Material> material) {
  GameObject& doorway = GameObject::create(name, &parent);
  doorway.transform().setLocalPosition(at);
  doorway.transform().setLocalEulerAngles({0, yaw, 0});
  // Raised by half its height so that the trigger stands on the threshold. It must be a trigger,
  // or the box would block the way instead of noticing who enters.
  doorway.addComponent<BoxCollider>(size).setCenter({0, size.y * 0.5f, 0});
  doorway.getComponent<BoxCollider>()->setIsTrigger(true);
  doorway.addComponent<XPTriggerDoor>();

  // The door hangs on a hinge at the doorway's left edge and swings inwards.
  GameObject& hinge = GameObject::create("DoorHinge", &doorway.transform());
  // Turning this object swings the panel about its edge. For a width of 1.5 the hinge is at -0.75
  // and the panel's centre 0.75 from it, so the closed door is centred in the doorway.
  hinge.transform().setLocalPosition({-size.x * 0.5f, 0, 0});
  Scenery panel;
  panel.box({size.x * 0.5f, 0, 0}, {size.x, size.y * 0.95f, 0.08f}, doorColor);
  // The knob sits at 85% of the width, away from the hinge, and sticks out on the -Z side, which
  // makes that the outside.
  panel.box({size.x * 0.85f, size.y * 0.45f, -0.07f}, {0.08f, 0.08f, 0.08f}, Color::fromRgb(0xd4af37));
  panel.build(hinge.transform(), "DoorPanel", material);
  hinge.addComponent<SwingingDoor>();
  hinge.addComponent<XPDoorEnter>();
  return doorway;
}

FireFXController& buildFirePot(Transform& parent, const std::string& name, const Vec3& at, const Color& potColor,
                               std::shared_ptr<Material> material) {
  GameObject& pot = GameObject::create(name, &parent);
  pot.transform().setLocalPosition(at);
  Scenery bowl;
  bowl.cylinder({0, 0, 0}, 0.12f, 0.7f, shade(potColor, 0.6f), 6);
  bowl.cylinder({0, 0.7f, 0}, 0.35f, 0.3f, potColor, 8);
  bowl.build(pot.transform(), name + "Bowl", material);
  // The stem is 0.7 high and the bowl 0.3, so the flames start at the rim, y 1.0.
  GameObject& flames = buildFlames(pot.transform(), "Flames", {0, 1.0f, 0}, 0.8f);
  // The pot starts unlit. The controller keeps a plain pointer to the flames, which are a child of
  // the same pot.
  flames.setActive(false);
  auto& controller = pot.addComponent<FireFXController>();
  controller.particle = &flames;
  return controller;
}

GameObject& buildFlames(Transform& parent, const std::string& name, const Vec3& at, float size) {
  GameObject& flames = GameObject::create(name, &parent);
  flames.transform().setLocalPosition(at);
  auto& fire = flames.addComponent<ParticleSystem>();
  fire.duration = 1.0f;
  fire.loop = true;
  // `size` scales the rate, speed, particle size and emitter radius, but not the lifetime or the
  // particle limit. The bonfire's 1.6 gives 72 a second, at most about 58 alive over 0.8 s, under
  // the limit of 80; above a size of about 2.2 the limit could start to thin the fire.
  fire.rateOverTime = 45.0f * size;
  fire.startLifetime = RandomRange(0.45f, 0.8f);
  fire.startSpeed = RandomRange(1.2f * size, 2.4f * size);
  fire.startSize = RandomRange(0.35f * size, 0.6f * size);
  fire.startColor = Color::fromRgb(0xffd166);
  fire.gravityModifier = -0.05f;
  fire.maxParticles = 80;
  fire.additive = true;
  fire.shape.type = EmitterShapeType::Cone;
  fire.shape.radius = 0.22f * size;
  fire.shape.angle = 12.0f;
  // Alpha falls to 0 by the end of life, so particles fade out instead of vanishing at once.
  fire.colorOverLifetime = {{{0.0f, Color::fromRgb(0xfff3b0)},
                             {0.35f, Color::fromRgb(0xff9f1c)},
                             {0.75f, Color::fromRgb(0xe63946, 0.7f)},
                             {1.0f, Color::fromRgb(0x6d2e46, 0.0f)}}};
  fire.sizeOverLifetime = FloatCurve::linear(1.0f, 0.3f);
  return flames;
}

}  // namespace hp::content
