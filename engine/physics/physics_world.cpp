/*
 * Runs the Bullet simulation for a world and keeps it in step with the scene. Components register
 * through add() and remove(); each gets a record, and most shape and joint work waits until the
 * next structure sync. A substep syncs shapes, owners and joints, pushes moved transforms into
 * Bullet, steps, writes poses back to the scene and then reports trigger enters and exits.
 * raycast() runs the same two syncs before it casts. Records and Bullet objects hold raw pointers
 * to each other, so the order of removal matters throughout.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/joints.h"
#include "engine/physics/physics_records.h"
#include "engine/physics/rigid_body.h"

namespace hp {

using namespace physics_detail;

namespace {

// Collision groups: static geometry only meets dynamic bodies, triggers only meet moving bodies,
// so level geometry resting inside a doorway never reports itself.
constexpr int kDynamicGroup = btBroadphaseProxy::DefaultFilter;
constexpr int kStaticGroup = btBroadphaseProxy::StaticFilter;
constexpr int kKinematicGroup = btBroadphaseProxy::KinematicFilter;
constexpr int kTriggerGroup = btBroadphaseProxy::SensorTrigger;
// Two objects meet only when each one's mask contains the other's group. Dynamic bodies accept all
// groups, yet static and kinematic objects still pass each other by, because neither of their
// masks names the other.
constexpr int kDynamicMask = btBroadphaseProxy::AllFilter;
constexpr int kKinematicMask = kDynamicGroup | kTriggerGroup;
constexpr int kStaticMask = kDynamicGroup;
constexpr int kTriggerMask = kDynamicGroup | kKinematicGroup;

// Inertia of a 0.5 m sphere, for bodies that have no collider yet.
btVector3 fallbackInertia(float mass) {
  // 2/5 × m × r² with r² = 0.25: a mass of 10 gives 0.4 × 10 × 0.25 = 1 on each axis.
  const float i = 0.4f * mass * 0.25f;
  return {i, i, i};
}

// Bullet's damping d keeps (1 - d)^dt of the velocity; drag keeps 1 / (1 + drag × dt) per step.
float dampingFromDrag(float drag, double dt) {
  // Negative drag counts as none, and the dt check keeps the divisions below defined.
  if (drag <= 0 || dt <= 0) return 0.0f;
  // Solves (1 - d)^dt = keep for d. Drag 1 at dt 0.02 keeps 1 / 1.02 = 0.980 per step; to the
  // power of 50 that is about 0.37, so d is about 0.63.
  const double keep = 1.0 / (1.0 + dt * drag);
  return static_cast<float>(std::clamp(1.0 - std::pow(keep, 1.0 / dt), 0.0, 1.0));
}

// The pose holds position and rotation only; scale reaches Bullet through the shape that
// buildShape() makes.
btTransform colliderPose(const Collider& c) {
  const Transform& t = c.transform();
  return toBt(t.transformPoint(c.center()), t.rotation());
}

// Looks at the ancestors too, so an object counts as doomed as soon as a parent is marked for
// destruction.
bool insideDoomedObject(const GameObject& g) {
  for (const Transform* t = &g.transform(); t; t = t->parent()) {
    if (t->gameObject().destroyPending()) return true;
  }
  return false;
}

// Whether the object was there to hear it (active and not being destroyed).
bool notifyObject(GameObject& target, Collider& other, bool enter) {
  if (!target.activeInHierarchy() || insideDoomedObject(target)) return false;
  // A handler may add or remove components: call a snapshot, skipping any that went away.
  std::vector<Ref<Component>> components;
  for (const auto& c : target.components()) components.emplace_back(c.get());
  for (auto& ref : components) {
    Component* c = ref.get();
    // Tested before each call, since an earlier handler may have destroyed or disabled this
    // component or destroyed the other collider.
    if (!c || !c->isActiveAndEnabled() || !other.alive()) continue;
    if (enter) {
      c->onTriggerEnter(other);
    } else {
      c->onTriggerExit(other);
    }
  }
  // True says that the object could hear the event, even if no component was left to call. Callers
  // store this as the "told" state.
  return true;
}

// A root has depth 0. writeBack() sorts by this.
int depthOf(const Transform& t) {
  int depth = 0;
  for (const Transform* p = t.parent(); p; p = p->parent()) ++depth;
  return depth;
}

// Orthonormal basis with `primary` as the given column (0: X, 2: Z) and `hint` close to Y.
btMatrix3x3 basisFrom(Vec3 primary, Vec3 hint, int primaryColumn) {
  // A zero-length axis becomes X, so normalize() has a usable vector.
  primary = glm::length(primary) > 1e-6f ? glm::normalize(primary) : Vec3(1, 0, 0);
  // Removes the part of the hint that lies along primary, leaving the perpendicular rest.
  Vec3 second = hint - primary * glm::dot(hint, primary);
  // The hint was almost parallel to primary, as with a hinge axis of (0, 1, 0) and the hint (0, 1,
  // 0). Y takes its place unless primary itself is close to Y, as here, when Z does.
  if (glm::length(second) < 1e-4f) {
    const Vec3 fallback = std::fabs(primary.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(0, 0, 1);
    second = fallback - primary * glm::dot(fallback, primary);
  }
  second = glm::normalize(second);
  Vec3 x, y, z;
  if (primaryColumn == 0) {  // X primary, Y from the hint
    x = primary;
    y = second;
    z = glm::cross(x, y);
  } else {  // Z primary, Y from the hint
    z = primary;
    y = second;
    // The order of the factors keeps both branches right-handed, so the result is a rotation and
    // not a mirror image.
    x = glm::cross(y, z);
  }
  // btMatrix3x3 takes its values row by row; each row gathers one component of the three axes,
  // which makes the axes the columns.
  return btMatrix3x3(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z);
}

// One overlap, identified by the ids of the two collider records. Ids come from a counter and are
// not handed out again, so a pair cannot be confused with a collider registered later.
struct TriggerPair {
  std::uint64_t triggerId = 0;
  std::uint64_t otherId = 0;
  Ref<Collider> trigger;
  Ref<Collider> other;
  // Who has heard the enter, so the exit reaches exactly those: an enter handler may end the
  // overlap before every side has heard of it, and a side that never heard the enter must not
  // hear an exit (nor an enter after the exit).
  bool triggerTold = false;
  bool otherTold = false;
  // Set only when the other collider's body sits on an object of its own, told separately from the
  // two collider objects.
  Ref<GameObject> bodyTold;
  // Orders by trigger, then by other: (1, 7) comes before (2, 3). The merge and the binary search
  // in updateTriggers() rely on this order.
  bool operator<(const TriggerPair& o) const {
    return triggerId != o.triggerId ? triggerId < o.triggerId : otherId < o.otherId;
  }
  bool sameAs(const TriggerPair& o) const { return triggerId == o.triggerId && otherId == o.otherId; }
};

// The exits of an overlap that has ended, to the sides that heard its enter.
void notifyExit(const TriggerPair& pair) {
  Collider* trigger = pair.trigger.get();
  Collider* other = pair.other.get();
  if (!trigger || !other) return;
  if (pair.triggerTold) notifyObject(trigger->gameObject(), *other, false);
  // The handler just called may have destroyed either collider, so the Refs are tested again
  // before the raw pointers are used for the next side.
  if (!pair.trigger || !pair.other) return;
  if (pair.otherTold) notifyObject(other->gameObject(), *trigger, false);
  if (!pair.trigger || !pair.other) return;
  if (GameObject* body = pair.bodyTold.get()) notifyObject(*body, *trigger, false);
}

// Finds the collider behind a contact or ray hit. A standalone object leads straight to its
// record. For a body the child index picks from `colliders`, which is kept in compound child
// order; an index out of range, such as -1 when the body uses its lone child's shape directly,
// falls back to the first collider.
ColliderRecord* colliderOf(const btCollisionObject* object, int childIndex) {
  if (object->getUserIndex() == kColliderObject) return static_cast<ColliderRecord*>(object->getUserPointer());
  if (object->getUserIndex() != kBodyObject) return nullptr;
  auto* body = static_cast<BodyRecord*>(object->getUserPointer());
  if (body->colliders.empty()) return nullptr;
  if (childIndex >= 0 && childIndex < static_cast<int>(body->colliders.size())) return body->colliders[childIndex];
  return body->colliders.front();
}

// Body objects are dismissed at once, because syncStructure() gives triggers an object of their
// own and no owner.
ColliderRecord* triggerOf(const btCollisionObject* object) {
  if (object->getUserIndex() != kColliderObject) return nullptr;
  auto* record = static_cast<ColliderRecord*>(object->getUserPointer());
  return record->component->isTrigger() ? record : nullptr;
}

}  // namespace

// Bullet's world together with the component records. Members are destroyed in reverse order, so
// the records go before the world, and the world before the solver, broadphase and dispatcher it
// was built on. Records sit behind unique_ptr, so raw pointers to them stay valid when the vectors
// grow or shrink around them.
struct PhysicsWorld::Native {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

  std::vector<std::unique_ptr<BodyRecord>> bodies;
  std::vector<std::unique_ptr<ColliderRecord>> colliders;
  std::vector<std::unique_ptr<JointRecord>> joints;
  std::vector<TriggerPair> pairs;  // sorted
  std::uint64_t nextColliderId = 1;
  // Lets syncStructure() return early; whatever adds, removes or changes a record in a way that
  // needs a sync must raise it.
  bool structureDirty = true;

  void insertBody(BodyRecord& record, const Vec3& gravity, double dt);
  void applyBodySettings(BodyRecord& record, const Vec3& gravity, double dt);
  void rebuildCompound(BodyRecord& record, const Vec3& gravity, double dt);
  void removeStandalone(ColliderRecord& record);
  void createStandalone(ColliderRecord& record);
  void disconnect(JointRecord& record);
  void disconnectJointsOf(const BodyRecord& body);
  bool connect(JointRecord& record);
  BodyRecord* nearestBody(const Collider& collider) const;
};

void PhysicsWorld::Native::applyBodySettings(BodyRecord& record, const Vec3& gravity, double dt) {
  btRigidBody& body = *record.body;
  const RigidBody& settings = *record.component;
  if (settings.isKinematic()) {
    // Bullet treats mass 0 as infinite, so contacts and joints cannot push a kinematic body.
    body.setMassProps(0, btVector3(0, 0, 0));
    body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
  } else {
    btVector3 inertia = fallbackInertia(settings.mass());
    // An empty compound has no extent to take inertia from, so the fallback stands until a
    // collider joins.
    if (record.compound->getNumChildShapes() > 0)
      body.getCollisionShape()->calculateLocalInertia(settings.mass(), inertia);
    body.setCollisionFlags(body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
    // A non-zero mass also clears the static flag that setMassProps() raised if the body was
    // kinematic before.
    body.setMassProps(settings.mass(), inertia);
  }
  // Bullet caches the world-space inertia, so it is worked out again from the new values and the
  // current rotation.
  body.updateInertiaTensor();
  body.setDamping(dampingFromDrag(settings.drag(), dt), dampingFromDrag(settings.angularDrag(), dt));
  // World gravity is applied here, per body, so useGravity is the only switch.
  body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
  // Bullet turns this acceleration into a force using the body's current mass, so the mass is set
  // first.
  body.setGravity(settings.useGravity() && !settings.isKinematic() ? toBt(gravity) : btVector3(0, 0, 0));
}

void PhysicsWorld::Native::insertBody(BodyRecord& record, const Vec3& gravity, double dt) {
  // Must come before addRigidBody(), which reads the body's flags to file it and would give it the
  // world's gravity if that were not disabled.
  applyBodySettings(record, gravity, dt);
  const bool kinematic = record.component->isKinematic();
  world.addRigidBody(record.body.get(), kinematic ? kKinematicGroup : kDynamicGroup,
                     kinematic ? kKinematicMask : kDynamicMask);
  // A kinematic body has to stay awake to follow its transform. The state is forced because
  // setActivationState() ignores a body already at DISABLE_DEACTIVATION, such as one that has just
  // turned dynamic.
  record.body->forceActivationState(kinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
  record.body->setDeactivationTime(0);
  // bodySettingsChanged() compares this with the component to see whether the body must be filed
  // again.
  record.kinematicInWorld = kinematic;
}

void PhysicsWorld::Native::rebuildCompound(BodyRecord& record, const Vec3& gravity, double dt) {
  auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(record.colliders.size()));
  const Transform& t = record.component->transform();
  // Children are stored relative to the body: with an unrotated body at (5, 0, 0), a collider at
  // (5, 1, 0) gets the offset (0, 1, 0).
  const btTransform toBody = toBt(t.position(), t.rotation()).inverse();
  for (ColliderRecord* c : record.colliders)
    compound->addChildShape(toBody * colliderPose(*c->component), c->shape.shape.get());
  btRigidBody& body = *record.body;
  // Bullet only sweeps convex shapes for continuous collision, so a lone centred collider is used
  // as it is; the compound is for several or offset colliders.
  btCollisionShape* shape = compound.get();
  if (compound->getNumChildShapes() == 1) {
    const btTransform& child = compound->getChildTransform(0);
    // length2() is the squared length, so this accepts offsets below 0.00001.
    if (child.getOrigin().length2() < 1e-10f &&
        child.getRotation().angleShortestPath(btQuaternion::getIdentity()) < 1e-5f &&
        compound->getChildShape(0)->isConvex()) {
      // The compound is kept all the same: its child count tells applyBodySettings() whether the
      // body has any collider.
      shape = compound->getChildShape(0);
    }
  }
  body.setCollisionShape(shape);
  // Cached contacts were computed for the old shape, so they are thrown away. A body that is not
  // in the world has no broadphase handle.
  if (body.getBroadphaseHandle()) {
    world.getBroadphase()->getOverlappingPairCache()->cleanProxyFromPairs(body.getBroadphaseHandle(), &dispatcher);
  }
  // Frees the old compound, which is possible only now that the body points at the new shape.
  record.compound = std::move(compound);
  // Inertia depends on the shape, so the settings are applied again after the switch.
  applyBodySettings(record, gravity, dt);
  // Fast bodies (a crash launch, a long fall) must not tunnel through thin ramps.
  if (record.compound->getNumChildShapes() > 0) {
    btVector3 centre;
    btScalar radius = 0;
    shape->getBoundingSphere(centre, radius);
    // Sweeping starts when one step moves the body by more than half its bounding radius. A radius
    // of 0.5 sweeps a sphere of 0.2 once a step exceeds 0.25.
    body.setCcdMotionThreshold(radius * 0.5f);
    body.setCcdSweptSphereRadius(radius * 0.4f);
  }
  if (body.getBroadphaseHandle()) world.updateSingleAabb(&body);
  record.shapeDirty = false;
}

void PhysicsWorld::Native::removeStandalone(ColliderRecord& record) {
  if (!record.standalone) return;
  // Bullet's world holds a raw pointer, so the object leaves it before being freed.
  world.removeCollisionObject(record.standalone.get());
  record.standalone.reset();
}

void PhysicsWorld::Native::createStandalone(ColliderRecord& record) {
  auto object = std::make_unique<btCollisionObject>();
  object->setCollisionShape(record.shape.shape.get());
  const btTransform pose = colliderPose(*record.component);
  object->setWorldTransform(pose);
  // colliderOf() and triggerOf() use these two values to get from a Bullet object back to its
  // record.
  object->setUserPointer(&record);
  object->setUserIndex(kColliderObject);
  const bool trigger = record.component->isTrigger();
  int flags = object->getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT;
  if (trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  object->setCollisionFlags(flags);
  // Triggers stay awake so a body resting inside one keeps reporting its overlap.
  object->forceActivationState(trigger ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
  world.addCollisionObject(object.get(), trigger ? kTriggerGroup : kStaticGroup, trigger ? kTriggerMask : kStaticMask);
  // Starting values for the comparison in syncFromTransforms(), so an unmoved collider is left
  // alone there.
  record.lastPosition = toVec(pose.getOrigin());
  record.lastRotation = toQuat(pose.getRotation());
  record.standalone = std::move(object);
}

// Drops the constraint but keeps the joint registered. The null constraint is what makes
// syncStructure() try connect() again.
void PhysicsWorld::Native::disconnect(JointRecord& record) {
  if (!record.constraint) return;
  world.removeConstraint(record.constraint.get());
  record.constraint.reset();
  record.a = nullptr;
  record.b = nullptr;
}

// Has to run before a body leaves Bullet's world, as a constraint refers to both of its bodies.
void PhysicsWorld::Native::disconnectJointsOf(const BodyRecord& body) {
  for (auto& joint : joints) {
    if (joint->a == &body || joint->b == &body) {
      disconnect(*joint);
      structureDirty = true;  // reconnect once both bodies are back
    }
  }
}

// Starts at the collider's own object and climbs. A body without a record is passed over, so the
// collider may join one further up.
BodyRecord* PhysicsWorld::Native::nearestBody(const Collider& collider) const {
  for (const Transform* t = &collider.transform(); t; t = t->parent()) {
    for (RigidBody* body : t->gameObject().getComponents<RigidBody>()) {
      if (body->record_) return body->record_;
    }
  }
  return nullptr;
}

// Tries to make the constraint from the current poses. On failure the joint stays without one and
// is tried again at later syncs; problemLogged keeps those attempts from repeating the warning.
bool PhysicsWorld::Native::connect(JointRecord& record) {
  Joint& joint = *record.component;
  const std::string& name = joint.gameObject().name();
  BodyRecord* a = nullptr;
  for (RigidBody* body : joint.gameObject().getComponents<RigidBody>()) {
    if (body->record_) a = body->record_;
  }
  if (!a) {
    // A body that exists but is not registered yet may still arrive, so only a missing one is
    // worth a warning.
    if (!joint.gameObject().getComponent<RigidBody>() && !record.problemLogged) {
      record.problemLogged = true;
      Debug::warning("Joint on '" + name + "' needs a RigidBody on the same object; it stays unconnected");
    }
    return false;
  }
  BodyRecord* b = nullptr;
  if (joint.hasConnectedBody_) {
    RigidBody* other = joint.connectedBody();
    if (!other || !other->record_) return false;  // gone or not simulated yet: never pin to the world instead
    b = other->record_;
    if (b == a) {
      if (!record.problemLogged) {
        record.problemLogged = true;
        Debug::warning("Joint on '" + name + "' is connected to its own body; it stays unconnected");
      }
      return false;
    }
  }

  const Transform& ta = joint.transform();
  const btTransform poseA = toBt(ta.position(), ta.rotation());
  // Bullet's pose carries no scale, so it is applied here: anchor (0, 1, 0) on an object of scale
  // 2 lies 2 units from its origin.
  const Vec3 pivot = joint.anchor() * ta.lossyScale();
  // Identity stands for the world when no body is connected, which makes frameB the pivot's world
  // pose.
  btTransform poseB = btTransform::getIdentity();
  if (b) {
    const Transform& tb = b->component->transform();
    poseB = toBt(tb.position(), tb.rotation());
  }
  btRigidBody& bodyB = b ? *b->body : btTypedConstraint::getFixedBody();

  std::unique_ptr<btTypedConstraint> constraint;
  if (auto* hinge = dynamic_cast<HingeJoint*>(&joint)) {
    // Bullet turns a hinge about its frame's Z axis and twists a cone-twist about X, hence column
    // 2 here and 0 below.
    const btTransform frameA(basisFrom(joint.axis(), {0, 1, 0}, 2), toBt(pivot));
    // The same pivot frame as seen from B: out to the world through A, then into B. With A at the
    // origin, B at (3, 0, 0), no rotation and the pivot at (1, 0, 0), it lies at (-2, 0, 0). Both
    // frames coincide now, so the present pose is the rest pose.
    const btTransform frameB = poseB.inverse() * poseA * frameA;
    auto made = std::make_unique<btHingeConstraint>(*a->body, bodyB, frameA, frameB);
    if (hinge->useLimits()) made->setLimit(glm::radians(hinge->minAngle()), glm::radians(hinge->maxAngle()));
    constraint = std::move(made);
  } else if (auto* cone = dynamic_cast<ConeTwistJoint*>(&joint)) {
    const btTransform frameA(basisFrom(joint.axis(), cone->swingAxis(), 0), toBt(pivot));
    const btTransform frameB = poseB.inverse() * poseA * frameA;
    auto made = std::make_unique<btConeTwistConstraint>(*a->body, bodyB, frameA, frameB);
    made->setLimit(glm::radians(cone->swingLimit1()), glm::radians(cone->swingLimit2()),
                   glm::radians(cone->twistLimit()));
    constraint = std::move(made);
  } else {
    if (!record.problemLogged) {
      record.problemLogged = true;
      Debug::warning("Joint on '" + name + "' is of a kind the physics world cannot simulate");
    }
    return false;
  }
  // Bullet's second argument disables collisions between the linked bodies, hence the negation.
  world.addConstraint(constraint.get(), !joint.enableCollision());
  // A sleeping body would not respond to the new constraint until something else woke it.
  a->body->activate(true);
  if (b) b->body->activate(true);
  record.constraint = std::move(constraint);
  // Set only on success, so a and b are null whenever there is no constraint.
  record.a = a;
  record.b = b;
  return true;
}

PhysicsWorld::PhysicsWorld(World& world) : world_(world), native_(std::make_unique<Native>()) {
  native_->world.setGravity(toBt(gravity_));
}

PhysicsWorld::~PhysicsWorld() {
  // Normally empty by now (scenes unload first); whatever is left lets go of this world.
  for (auto& joint : native_->joints) {
    // Joints go first because their constraints refer to the bodies. Clearing record_ keeps a
    // component that outlives this world from pointing at a freed record.
    native_->disconnect(*joint);
    joint->component->record_ = nullptr;
  }
  for (auto& collider : native_->colliders) {
    native_->removeStandalone(*collider);
    collider->component->record_ = nullptr;
  }
  for (auto& body : native_->bodies) {
    native_->world.removeRigidBody(body->body.get());
    body->component->record_ = nullptr;
  }
}

PhysicsWorld& PhysicsWorld::current() { return World::current().get<PhysicsWorld>(); }

void PhysicsWorld::setGravity(const Vec3& gravity) {
  if (!finite(gravity)) {
    Debug::warning("Physics gravity must be finite; keeping the current gravity");
    return;
  }
  gravity_ = gravity;
  // Moves no body by itself, since each has world gravity disabled; the loop below hands out the
  // new value.
  native_->world.setGravity(toBt(gravity));
  for (auto& body : native_->bodies) {
    native_->applyBodySettings(*body, gravity_, fixedTimeStep_);
    // Bullet does not move sleeping bodies, so a resting one must be woken to feel the change.
    body->body->activate(true);
  }
}

void PhysicsWorld::setFixedTimeStep(double seconds) {
  // The negated comparison also refuses NaN.
  if (!(seconds > 0) || !std::isfinite(seconds)) {
    Debug::warning("Physics fixed time step must be a positive number of seconds; keeping " +
                   std::to_string(fixedTimeStep_));
    return;
  }
  fixedTimeStep_ = seconds;
  // Damping is derived from the step length and would no longer match the drag settings.
  for (auto& body : native_->bodies) native_->applyBodySettings(*body, gravity_, fixedTimeStep_);
}

void PhysicsWorld::setMaxStepsPerFrame(int steps) {
  if (steps < 1) {
    Debug::warning("Physics needs at least one step per frame; keeping " + std::to_string(maxStepsPerFrame_));
    return;
  }
  maxStepsPerFrame_ = steps;
}

void PhysicsWorld::onPhase(FramePhase phase) {
  if (phase == FramePhase::Physics) simulate(world_.time().deltaTime);
}

void PhysicsWorld::simulate(double scaledSeconds) {
  // A frame with no time, as when time stands still, takes no step; NaN is turned away here as
  // well.
  if (!(scaledSeconds > 0) || !std::isfinite(scaledSeconds)) return;
  accumulator_ += scaledSeconds;
  // A hair of slack so 1/60 s frames give exactly one 1/60 s step despite rounding.
  int steps = static_cast<int>(std::floor((accumulator_ + 1e-9) / fixedTimeStep_));
  // After a long frame the surplus is dropped, so the simulation slows down instead of falling
  // further behind. With a step of 0.02 and a limit of 8, a 0.5 s frame asks for 25 steps, runs 8
  // and forgets the rest.
  if (steps > maxStepsPerFrame_) {
    steps = maxStepsPerFrame_;
    accumulator_ = 0;
  } else {
    // Carries the remainder over: 0.05 s at a step of 0.02 runs 2 steps and leaves 0.01. max()
    // catches the tiny negative value that the slack can cause.
    accumulator_ = std::max(0.0, accumulator_ - steps * fixedTimeStep_);
  }
  for (int i = 0; i < steps; ++i) substep();
}

// Takes one fixed step at once and leaves the accumulator as it is.
void PhysicsWorld::step() { substep(); }

void PhysicsWorld::substep() {
  // Comes first, because it creates the objects that the transform sync then moves.
  syncStructure();
  syncFromTransforms();
  // With 0 as the maximum of substeps Bullet takes a single step of the given length; simulate()
  // has already split the time.
  native_->world.stepSimulation(static_cast<btScalar>(fixedTimeStep_), 0, static_cast<btScalar>(fixedTimeStep_));
  ++stepCount_;
  // Before the triggers, so that handlers find the scene at this step's poses.
  writeBack();
  updateTriggers();
}

void PhysicsWorld::syncStructure() {
  Native& n = *native_;
  for (auto& c : n.colliders) {
    // Scale is built into the shapes, and a change of it is not reported by the component, so it
    // is compared on each sync.
    if (c->component->transform().lossyScale() != c->builtScale) {
      c->shapeDirty = true;
      n.structureDirty = true;
    }
  }
  if (!n.structureDirty) return;
  // Lowered before the work, so a flag raised while it runs lasts until the next sync.
  n.structureDirty = false;

  // Old shapes may still be referenced by compounds until those are rebuilt below.
  std::vector<BuiltShape> retired;
  for (auto& c : n.colliders) {
    Collider& collider = *c->component;
    BodyRecord* ancestor = n.nearestBody(collider);
    // Recorded for triggers as well, which get no owner; updateTriggers() uses it to ignore the
    // colliders of the trigger's own body.
    c->ancestorBody = ancestor;
    BodyRecord* desired = collider.isTrigger() ? nullptr : ancestor;
    bool excluded = false;
    if (desired && !collider.supportsDynamicBody()) {
      if (!desired->component->isKinematic()) {
        excluded = true;
        if (!c->refusalLogged) {
          c->refusalLogged = true;
          Debug::error("MeshCollider on '" + collider.gameObject().name() +
                       "' cannot move with the dynamic RigidBody of '" + desired->component->gameObject().name() +
                       "'; it is left out of the simulation");
        }
      }
      desired = nullptr;  // static geometry that follows its (kinematic) transform
    }
    const bool rebuild = c->shapeDirty;
    if (rebuild) {
      c->shapeDirty = false;
      retired.push_back(std::move(c->shape));
      c->shape = BuiltShape();
      c->builtScale = collider.transform().lossyScale();
      // A shape left null counts as a failure even if buildShape() returned true.
      c->shapeValid = collider.buildShape(c->builtScale, c->shape) && c->shape.shape;
    }
    // In place means held by the wanted body, or standalone when none is wanted. A collider with
    // neither, such as a new one or one whose shape failed, does not qualify and goes on below.
    const bool placedRight = c->owner ? c->owner == desired : (desired == nullptr && c->standalone != nullptr);
    if (!rebuild && placedRight && !excluded) continue;
    if (c->owner) {
      auto& list = c->owner->colliders;
      list.erase(std::remove(list.begin(), list.end(), c.get()), list.end());
      // Only marks the body, here and on joining, so its compound is rebuilt once in the loop
      // below however many colliders came or went.
      c->owner->shapeDirty = true;
      c->owner = nullptr;
    }
    n.removeStandalone(*c);
    if (!c->shapeValid || excluded) continue;
    if (desired) {
      c->owner = desired;
      desired->colliders.push_back(c.get());
      desired->shapeDirty = true;
    } else {
      n.createStandalone(*c);
    }
  }
  for (auto& b : n.bodies) {
    if (b->shapeDirty) n.rebuildCompound(*b, gravity_, fixedTimeStep_);
  }
  for (auto& j : n.joints) {
    // Runs after the bodies have their shapes. Joints that connect() turns down are tried again
    // whenever the structure is next dirty.
    if (!j->constraint) n.connect(*j);
  }
}

void PhysicsWorld::syncFromTransforms() {
  for (auto& b : native_->bodies) {
    const Transform& t = b->component->transform();
    const Vec3 p = t.position();
    const Quat q = t.rotation();
    // Equal to what was last stored means that nothing moved the object since. Exact comparison
    // works because both values were read from the transform.
    if (p == b->lastPosition && q == b->lastRotation) continue;
    b->lastPosition = p;
    b->lastRotation = q;
    const btTransform pose = toBt(p, q);
    // For a kinematic body this is enough: Bullet reads the motion state during the step and
    // derives from the move the velocity that pushes other bodies.
    b->motion->setWorldTransform(pose);
    if (!b->component->isKinematic()) {
      // Moved by hand: teleport, keeping the velocity.
      b->body->setWorldTransform(pose);
      b->body->setInterpolationWorldTransform(pose);
      b->body->activate(true);
    }
  }
  for (auto& c : native_->colliders) {
    // Colliders inside a compound move with their body.
    if (!c->standalone) continue;
    const btTransform pose = colliderPose(*c->component);
    const Vec3 p = toVec(pose.getOrigin());
    const Quat q = toQuat(pose.getRotation());
    if (p == c->lastPosition && q == c->lastRotation) continue;
    c->lastPosition = p;
    c->lastRotation = q;
    c->standalone->setWorldTransform(pose);
    native_->world.updateSingleAabb(c->standalone.get());
  }
}

void PhysicsWorld::writeBack() {
  std::vector<std::pair<int, BodyRecord*>> moving;
  for (auto& b : native_->bodies) {
    // The scene drives kinematic bodies, so writing them back would work against it; sleeping
    // bodies are skipped too.
    if (b->component->isKinematic() || !b->body->isActive()) continue;
    moving.emplace_back(depthOf(b->component->transform()), b.get());
  }
  // Parents first, so a child body's pose is not shifted by its parent's write afterwards.
  std::stable_sort(moving.begin(), moving.end(), [](const auto& l, const auto& r) { return l.first < r.first; });
  for (auto& [depth, b] : moving) {
    const btTransform& pose = b->body->getWorldTransform();
    Transform& t = b->component->transform();
    t.setPosition(toVec(pose.getOrigin()));
    t.setRotation(toQuat(pose.getRotation()));
  }
  // A second pass, because writing a parent also shifts the bodies below it. The poses are read
  // back from the transforms so that the next syncFromTransforms() does not take a rounding
  // difference for a move by hand.
  for (auto& [depth, b] : moving) {
    const Transform& t = b->component->transform();
    b->lastPosition = t.position();
    b->lastRotation = t.rotation();
  }
}

// Collects this step's overlaps from Bullet's contact manifolds, sorts them and merges them with
// the previous sorted list. Pairs found only in the old list are exits, those only in the new one
// are enters, and those in both keep the record of who was told. n.pairs is replaced before the
// first handler runs, so handlers act on the new list.
void PhysicsWorld::updateTriggers() {
  Native& n = *native_;
  std::vector<TriggerPair> now;
  const int manifolds = n.dispatcher.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* m = n.dispatcher.getManifoldByIndexInternal(i);
    ColliderRecord* t0 = triggerOf(m->getBody0());
    ColliderRecord* t1 = triggerOf(m->getBody1());
    // Goes on only when exactly one side is a trigger.
    if ((t0 == nullptr) == (t1 == nullptr)) continue;
    ColliderRecord* trigger = t0 ? t0 : t1;
    const btCollisionObject* otherObject = t0 ? m->getBody1() : m->getBody0();
    for (int j = 0; j < m->getNumContacts(); ++j) {
      const btManifoldPoint& point = m->getContactPoint(j);
      // Bullet also keeps points for shapes that are close but still apart; a positive distance is
      // not an overlap.
      if (point.getDistance() > 0) continue;
      // Each side of a contact has its own child index, and the one wanted belongs to the side
      // that is not the trigger.
      ColliderRecord* other = colliderOf(otherObject, t0 ? point.m_index1 : point.m_index0);
      if (!other) continue;
      // A trigger carried by a body does not report that body's own colliders.
      if (trigger->ancestorBody && other->owner == trigger->ancestorBody) continue;
      TriggerPair pair;
      pair.triggerId = trigger->id;
      pair.otherId = other->id;
      pair.trigger = Ref<Collider>(trigger->component);
      pair.other = Ref<Collider>(other->component);
      now.push_back(std::move(pair));
    }
  }
  std::sort(now.begin(), now.end());
  // One pair can produce several contact points. unique() only removes neighbours, hence the sort
  // before it.
  now.erase(std::unique(now.begin(), now.end(), [](const auto& l, const auto& r) { return l.sameAs(r); }), now.end());

  std::vector<TriggerPair> exits;
  // Ids and not pointers, since handlers can erase from n.pairs while these are worked through.
  std::vector<std::pair<std::uint64_t, std::uint64_t>> enters;
  std::size_t i = 0, j = 0;
  // Old (1, 5), (1, 7) against new (1, 7), (2, 5): (1, 5) exits, (1, 7) carries over and (2, 5)
  // enters.
  while (i < n.pairs.size() || j < now.size()) {
    if (j == now.size() || (i < n.pairs.size() && n.pairs[i] < now[j])) {
      exits.push_back(n.pairs[i]);
      ++i;
    } else if (i == n.pairs.size() || now[j] < n.pairs[i]) {
      enters.emplace_back(now[j].triggerId, now[j].otherId);
      ++j;
    } else {
      now[j].triggerTold = n.pairs[i].triggerTold;
      now[j].otherTold = n.pairs[i].otherTold;
      now[j].bodyTold = n.pairs[i].bodyTold;
      ++i;
      ++j;
    }
  }
  n.pairs = std::move(now);
  // Exits before enters, so a collider moving from one trigger to another leaves first.
  for (const TriggerPair& pair : exits) notifyExit(pair);
  // Handlers may end overlaps (switching a collider off removes its pairs): each side is told
  // only while its pair still stands, and found afresh after every handler.
  auto current = [&n](std::uint64_t triggerId, std::uint64_t otherId) -> TriggerPair* {
    TriggerPair key;
    key.triggerId = triggerId;
    key.otherId = otherId;
    auto it = std::lower_bound(n.pairs.begin(), n.pairs.end(), key);
    return it != n.pairs.end() && it->sameAs(key) ? &*it : nullptr;
  };
  for (const auto& [triggerId, otherId] : enters) {
    TriggerPair* pair = current(triggerId, otherId);
    if (!pair || !pair->trigger || !pair->other) continue;
    Collider* trigger = pair->trigger.get();
    Collider* other = pair->other.get();
    // Set before the call: if the handler switches a collider off, remove() sends the exits from
    // inside it and must already see that this side heard the enter.
    pair->triggerTold = true;
    // False means that no handler ran, so `pair` still points into the list and can be written.
    if (!notifyObject(trigger->gameObject(), *other, true)) pair->triggerTold = false;
    if (pair = current(triggerId, otherId); !pair || !pair->trigger || !pair->other) continue;
    pair->otherTold = true;
    if (!notifyObject(other->gameObject(), *trigger, true)) pair->otherTold = false;
    if (pair = current(triggerId, otherId); !pair || !pair->trigger || !pair->other) continue;
    if (RigidBody* body = other->attachedRigidBody()) {
      GameObject& bodyObject = body->gameObject();
      // An object that is also the collider's or the trigger's own has had its turn already.
      if (&bodyObject != &other->gameObject() && &bodyObject != &trigger->gameObject()) {
        pair->bodyTold = Ref<GameObject>(&bodyObject);
        if (!notifyObject(bodyObject, *trigger, true)) {
          if (TriggerPair* still = current(triggerId, otherId)) still->bodyTold.reset();
        }
      }
    }
  }
}

namespace {
struct ClosestHit : btCollisionWorld::ClosestRayResultCallback {
  using ClosestRayResultCallback::ClosestRayResultCallback;
  // Holds the child of the closest hit, because Bullet reports a further hit only if it is nearer
  // than the last. It stays -1 for a shape that gives no local info.
  int childIndex = -1;
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
    // For compound bodies Bullet passes the child shape's index here.
    childIndex = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
  }
};
}  // namespace

std::optional<RaycastHit> PhysicsWorld::raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                                bool hitTriggers) {
  if (!finite(origin) || !finite(direction) || glm::length(direction) < 1e-8f || !(maxDistance > 0)) {
    Debug::warning("Raycast needs a finite origin, a non-zero direction and a positive distance");
    return std::nullopt;
  }
  // Colliders added, removed or changed since the last step are taken into account before the ray
  // is cast.
  syncStructure();
  syncFromTransforms();
  native_->world.updateAabbs();
  const Vec3 dir = glm::normalize(direction);
  // An infinite distance is allowed, but the ray needs an end point, so it is cut to a million
  // units.
  const float distance = std::isfinite(maxDistance) ? maxDistance : 1e6f;
  const btVector3 from = toBt(origin);
  const btVector3 to = toBt(origin + dir * distance);
  ClosestHit callback(from, to);
  // The callback keeps Bullet's default group, which each of the masks above accepts, so this mask
  // alone decides. The XOR takes the trigger bit out of the full mask.
  if (!hitTriggers) callback.m_collisionFilterMask = btBroadphaseProxy::AllFilter ^ kTriggerGroup;
  native_->world.rayTest(from, to, callback);
  if (!callback.hasHit()) return std::nullopt;
  RaycastHit hit;
  hit.point = toVec(callback.m_hitPointWorld);
  hit.normal = toVec(callback.m_hitNormalWorld.normalized());
  // The fraction runs from 0 at the origin to 1 at the end: 0.25 on a ray of 20 units is 5.
  hit.distance = callback.m_closestHitFraction * distance;
  if (ColliderRecord* c = colliderOf(callback.m_collisionObject, callback.childIndex)) hit.collider = c->component;
  if (callback.m_collisionObject->getUserIndex() == kBodyObject) {
    hit.rigidBody = static_cast<BodyRecord*>(callback.m_collisionObject->getUserPointer())->component;
  }
  return hit;
}

std::size_t PhysicsWorld::bodyCount() const { return native_->bodies.size(); }
std::size_t PhysicsWorld::colliderCount() const { return native_->colliders.size(); }
std::size_t PhysicsWorld::jointCount() const { return native_->joints.size(); }
// Counts bodies and standalone colliders; a collider that belongs to a body adds nothing.
std::size_t PhysicsWorld::nativeObjectCount() const {
  return static_cast<std::size_t>(native_->world.getNumCollisionObjects());
}
std::size_t PhysicsWorld::nativeConstraintCount() const {
  return static_cast<std::size_t>(native_->world.getNumConstraints());
}

void PhysicsWorld::onSceneUnloading(Scene& scene) {
  // A whole scene going away is no one leaving a trigger: drop its overlaps without events.
  auto& pairs = native_->pairs;
  // The null tests come first, as the scene can only be asked of colliders that still exist. With
  // the pairs gone, a later remove() of these colliders has no exits to send.
  std::erase_if(pairs, [&scene](const TriggerPair& p) {
    return !p.trigger || !p.other || &p.trigger->gameObject().scene() == &scene ||
           &p.other->gameObject().scene() == &scene;
  });
}

void PhysicsWorld::add(RigidBody& body) {
  if (body.record_) return;
  auto record = std::make_unique<BodyRecord>();
  record->component = &body;
  // Bullet needs a shape from the start, so an empty compound serves until the next sync fills
  // one.
  record->compound = std::make_unique<btCompoundShape>();
  const Transform& t = body.transform();
  record->lastPosition = t.position();
  record->lastRotation = t.rotation();
  const btTransform pose = toBt(record->lastPosition, record->lastRotation);
  record->motion = std::make_unique<btDefaultMotionState>(pose);
  btRigidBody::btRigidBodyConstructionInfo info(body.mass(), record->motion.get(), record->compound.get(),
                                                fallbackInertia(body.mass()));
  record->body = std::make_unique<btRigidBody>(info);
  record->body->setUserPointer(record.get());
  record->body->setUserIndex(kBodyObject);
  // Rest sooner than Bullet's default so a body settles on a ramp instead of creeping.
  record->body->setSleepingThresholds(0.2f, 0.2f);
  native_->insertBody(*record, gravity_, fixedTimeStep_);
  if (!body.isKinematic()) {
    // Hands over the velocities stored on the component, where remove() saves them. The component
    // keeps angular velocity in degrees, Bullet in radians.
    record->body->setLinearVelocity(toBt(body.velocity_));
    record->body->setAngularVelocity(toBt(glm::radians(body.angularVelocity_)));
  }
  body.record_ = record.get();
  native_->bodies.push_back(std::move(record));
  // Colliders registered earlier may now have a nearer body, and waiting joints a partner.
  native_->structureDirty = true;
}

void PhysicsWorld::remove(RigidBody& body) {
  BodyRecord* record = body.record_;
  if (!record) return;
  Native& n = *native_;
  n.disconnectJointsOf(*record);
  // Saved while the Bullet body still exists, so that a later add() carries on with the same
  // motion.
  body.velocity_ = toVec(record->body->getLinearVelocity());
  body.angularVelocity_ = glm::degrees(toVec(record->body->getAngularVelocity()));
  for (ColliderRecord* c : record->colliders) {
    c->owner = nullptr;
    c->shapeDirty = true;  // becomes static geometry or joins another body at the next sync
  }
  // Triggers and refused meshes name this body without being in its list; their pointers would
  // dangle once the record is freed.
  for (auto& c : n.colliders) {
    if (c->ancestorBody == record) c->ancestorBody = nullptr;
  }
  // Taken out of Bullet's world before erase_if() frees the body along with its record.
  n.world.removeRigidBody(record->body.get());
  body.record_ = nullptr;
  std::erase_if(n.bodies, [record](const auto& b) { return b.get() == record; });
  n.structureDirty = true;
}

void PhysicsWorld::bodySettingsChanged(RigidBody& body) {
  BodyRecord* record = body.record_;
  if (!record) return;
  Native& n = *native_;
  if (record->kinematicInWorld != body.isKinematic()) {
    // Bullet files bodies by kind when they are added: take it out and put it back.
    n.disconnectJointsOf(*record);
    n.world.removeRigidBody(record->body.get());
    n.insertBody(*record, gravity_, fixedTimeStep_);
    n.structureDirty = true;
  } else {
    n.applyBodySettings(*record, gravity_, fixedTimeStep_);
  }
  // Wakes a resting body so that the new settings show at once.
  record->body->activate(true);
}

void PhysicsWorld::add(Collider& collider) {
  if (collider.record_) return;
  auto record = std::make_unique<ColliderRecord>();
  record->component = &collider;
  record->id = native_->nextColliderId++;
  collider.record_ = record.get();
  native_->colliders.push_back(std::move(record));
  // No Bullet object is made yet: the next sync builds the shape and picks the owner, so it does
  // not matter whether body or collider was enabled first.
  native_->structureDirty = true;
}

void PhysicsWorld::remove(Collider& collider) {
  ColliderRecord* record = collider.record_;
  if (!record) return;
  Native& n = *native_;
  // Whatever overlapped it has now left it.
  std::vector<TriggerPair> exits;
  std::erase_if(n.pairs, [&](const TriggerPair& p) {
    // Matches the collider in either role, as the trigger or as the one inside it.
    if (p.triggerId != record->id && p.otherId != record->id) return false;
    exits.push_back(p);
    return true;
  });
  n.removeStandalone(*record);
  if (BodyRecord* owner = record->owner) {
    std::erase(owner->colliders, record);
    n.rebuildCompound(*owner, gravity_, fixedTimeStep_);  // before the shape it points at goes
  }
  collider.record_ = nullptr;
  std::erase_if(n.colliders, [record](const auto& c) { return c.get() == record; });
  n.structureDirty = true;

  // Handlers run last, when the collider is fully unregistered and its pairs are out of the list,
  // so one that calls back into this class finds the records consistent.
  for (const TriggerPair& pair : exits) notifyExit(pair);
}

void PhysicsWorld::colliderChanged(Collider& collider) {
  if (!collider.record_) return;
  // Only raises flags, so several setters in a row cost a single rebuild.
  collider.record_->shapeDirty = true;
  native_->structureDirty = true;
}

void PhysicsWorld::add(Joint& joint) {
  if (joint.record_) return;
  auto record = std::make_unique<JointRecord>();
  record->component = &joint;
  joint.record_ = record.get();
  native_->joints.push_back(std::move(record));
  native_->structureDirty = true;
}

void PhysicsWorld::remove(Joint& joint) {
  JointRecord* record = joint.record_;
  if (!record) return;
  // The constraint leaves Bullet's world before its record is freed. No sync is requested, as no
  // other record depends on a joint.
  native_->disconnect(*record);
  joint.record_ = nullptr;
  std::erase_if(native_->joints, [record](const auto& j) { return j.get() == record; });
}

void PhysicsWorld::jointChanged(Joint& joint) {
  if (!joint.record_) return;
  // Removed at once and made again at the next sync, when the poses of that moment become the new
  // rest pose.
  native_->disconnect(*joint.record_);
  // Allows a fresh warning if the new settings cannot be connected either.
  joint.record_->problemLogged = false;
  native_->structureDirty = true;
}

}  // namespace hp
