/*
 * Builds the two wrecks of a crash as templates whose lambdas assemble the objects when they run.
 * The ragdoll path goes through the rider roster and, for each rider, walks skeletonOf, giving
 * every joint a mesh, a body, a collider from segmentOf and a link to its parent's body. The
 * scooter is one rigid body on the root with switchable models below it. Both leave their models
 * inactive for a selector component to choose from, and both get a CrashMomentum that shares the
 * motor passed in.
 */
#include "content/riders/crash_templates.h"

#include <map>

#include "content/riders/crash_momentum.h"
#include "content/riders/rider_model.h"
#include "content/riders/scooter_model.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/ride/ragdoll_model_select.h"
#include "game/ride/xp_set_rag_doll.h"

namespace hp::content {

namespace {

using J = RiderJoint;

struct Segment {
  float mass;
  /// Collider of the part, in the joint's local space (centre, and size or radius/height).
  enum class Shape { Box, Sphere, Capsule } shape;
  Vec3 center;
  Vec3 size;  // box size; capsule (radius, height, 0); sphere (radius, 0, 0)
};

// Sizes follow the rider's height h, and the hips and torso boxes also widen with build b, while
// limb radii ignore b. Masses are fixed for all riders and add up to 59.4 over the eleven parts.
// The sizes repeat proportions of the visible pieces in the rider model, so a change there needs a
// matching one here.
Segment segmentOf(J joint, float h, float b) {
  switch (joint) {
    case J::Hips: return {10, Segment::Shape::Box, {0, -0.02f * h, 0}, {0.32f * b * h, 0.17f * h, 0.2f * h}};
    case J::Torso: return {16, Segment::Shape::Box, {0, 0.28f * h, 0}, {0.38f * b * h, 0.5f * h, 0.22f * h}};
    case J::Head: return {4, Segment::Shape::Sphere, {0, 0.13f * h, 0}, {0.13f * h, 0, 0}};
    case J::ArmL:
    case J::ArmR: return {2.2f, Segment::Shape::Capsule, {0, -0.15f * h, 0}, {0.06f * h, 0.34f * h, 0}};
    case J::ForearmL:
    case J::ForearmR: return {1.5f, Segment::Shape::Capsule, {0, -0.15f * h, 0}, {0.05f * h, 0.32f * h, 0}};
    case J::ThighL:
    case J::ThighR: return {7, Segment::Shape::Capsule, {0, -0.21f * h, 0}, {0.08f * h, 0.48f * h, 0}};
    case J::ShinL:
    case J::ShinR: return {4, Segment::Shape::Capsule, {0, -0.22f * h, 0}, {0.065f * h, 0.48f * h, 0}};
  }
  return {1, Segment::Shape::Sphere, Vec3(0), Vec3(0.1f)};
}

void addCollider(GameObject& object, const Segment& segment) {
  Collider* collider = nullptr;
  switch (segment.shape) {
    case Segment::Shape::Box: collider = &object.addComponent<BoxCollider>(segment.size); break;
    case Segment::Shape::Sphere: collider = &object.addComponent<SphereCollider>(segment.size.x); break;
    case Segment::Shape::Capsule:
      collider = &object.addComponent<CapsuleCollider>(segment.size.x, segment.size.y, Axis::Y);
      break;
  }
  collider->setCenter(segment.center);
}

/// Elbows and knees bend about the side axis; everything else swings in a cone.
void connect(GameObject& object, J joint, RigidBody& parent) {
  switch (joint) {
    case J::ForearmL:
    case J::ForearmR: {
      auto& hinge = object.addComponent<HingeJoint>();
      hinge.setAxis({1, 0, 0});
      // Elbows and knees fold opposite ways about the same x axis, hence -5 to 140 here and -140
      // to 5 for the shins; the 5 degrees leave a little give past straight.
      hinge.setLimits(-5, 140);
      hinge.setConnectedBody(&parent);
      break;
    }
    case J::ShinL:
    case J::ShinR: {
      auto& hinge = object.addComponent<HingeJoint>();
      hinge.setAxis({1, 0, 0});
      hinge.setLimits(-140, 5);
      hinge.setConnectedBody(&parent);
      break;
    }
    default: {
      auto& cone = object.addComponent<ConeTwistJoint>();
      const bool upright = joint == J::Torso || joint == J::Head;
      // The cone's axis runs along the part as it leaves its joint: torso and head rise from it,
      // upper arms and thighs hang down. The hips never get here, because they have no parent body
      // to connect to.
      cone.setAxis(upright ? Vec3(0, 1, 0) : Vec3(0, -1, 0));
      cone.setSwingAxis({0, 0, 1});
      if (joint == J::Torso) {
        cone.setLimits(25, 25, 15);
      } else if (joint == J::Head) {
        cone.setLimits(35, 35, 40);
      } else {
        cone.setLimits(70, 70, 30);
      }
      cone.setConnectedBody(&parent);
      break;
    }
  }
}

// The static is made on the first call and shared by all ragdolls, so changing it changes every
// one of them.
std::shared_ptr<Material> ragdollMaterial() {
  static const auto material = std::make_shared<Material>("RiderBody", Color::white());
  return material;
}

void buildRagdoll(Scene& scene, Transform& holder, const RiderProfile& look) {
  GameObject& root = scene.createObject(look.name + " Ragdoll", &holder);
  // Switched off before the first body or joint is added, and still off when this function
  // returns.
  root.setActive(false);
  std::map<J, GameObject*> built;
  for (const JointPlacement& placement : skeletonOf(look)) {
    // Relies on skeletonOf listing parents before children: at() throws if the parent has not been
    // built yet.
    Transform& under = placement.fromRoot ? root.transform() : built.at(placement.parent)->transform();
    GameObject& part = scene.createObject(riderJointName(look.name, placement.joint), &under);
    part.transform().setLocalPosition(placement.position);
    part.addComponent<MeshRenderer>(partMesh(look, placement.joint), ragdollMaterial());
    addOutline(scene, part, look, placement.joint);
    const Segment segment = segmentOf(placement.joint, look.height, look.build);
    auto& body = part.addComponent<RigidBody>(segment.mass);
    body.setAngularDrag(0.6f);
    body.setDrag(0.05f);
    addCollider(part, segment);
    // The parent's rigid body was added on an earlier pass, so it exists by now. The hips skip
    // this step and stay the free end of the chain.
    if (!placement.fromRoot) connect(part, placement.joint, *built.at(placement.parent)->getComponent<RigidBody>());
    built[placement.joint] = &part;
  }
}

}  // namespace

// The motor reference is captured by value, so the template can outlive the caller's variable.
// Without a parent, the object goes into the current world's active scene.
Template ragdollTemplate(Ref<SkaterMotor> motor) {
  return Template("Ragdoll", [motor](Transform* parent) -> GameObject& {
    Scene& scene = parent ? parent->gameObject().scene() : World::current().activeScene();
    GameObject& root = scene.createObject("Ragdoll", parent);
    GameObject& holder = scene.createObject("RagdollModels", &root.transform());
    for (const RiderProfile& look : riderRoster()) buildRagdoll(scene, holder.transform(), look);
    root.addComponent<XPSetRagDoll>().modelsHolder = &holder.transform();
    root.addComponent<CrashMomentum>().motor = motor;
    return root;
  });
}

Template looseScooterTemplate(Ref<SkaterMotor> motor) {
  return Template("LooseScooter", [motor](Transform* parent) -> GameObject& {
    Scene& scene = parent ? parent->gameObject().scene() : World::current().activeScene();
    GameObject& root = scene.createObject("LooseScooter", parent);
    auto& body = root.addComponent<RigidBody>(4.0f);
    body.setAngularDrag(0.4f);
    // The colliders sit on the root, so the wreck's shape is the same whichever model is shown.
    // The deck box spans y 0.04 to 0.16 and the column box y 0.15 to 1.05, so the two overlap
    // slightly and leave no gap between them.
    auto& deck = root.addComponent<BoxCollider>(Vec3(0.16f, 0.12f, 1.0f));
    deck.setCenter({0, 0.1f, -0.05f});
    auto& column = root.addComponent<BoxCollider>(Vec3(0.5f, 0.9f, 0.08f));
    column.setCenter({0, 0.6f, 0.36f});
    auto& select = root.addComponent<RagdollModelSelect>();
    for (const ScooterLook& look : scooterLooks()) {
      ScooterParts model = buildScooter(scene, root.transform(), look);
      model.root->setActive(false);
      // Models are stored in the order of scooterLooks(), so an index into one list fits the
      // other.
      select.models.push_back(model.root);
    }
    auto& momentum = root.addComponent<CrashMomentum>();
    // One full turn a second, against the ragdoll's default of 240 degrees. It takes effect
    // because start() reads it later, not when the component is added.
    momentum.tumble = 360.0f;
    momentum.motor = motor;
    return root;
  });
}

}  // namespace hp::content
