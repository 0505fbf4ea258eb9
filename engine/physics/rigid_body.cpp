/*
 * Holds a body's settings and requested velocities in members and forwards them to a Bullet body
 * while record_ is set. Enabling hands the component to the world's PhysicsWorld and disabling
 * takes it back out. Setters reject bad input with a warning, store the value, then push it on, so
 * changes made without a record are kept in the members. Velocity reads prefer Bullet's live
 * state, whereas forces and torques need a live, non-kinematic body because nothing stores them.
 */
#include "engine/physics/rigid_body.h"

#include <btBulletDynamicsCommon.h>

#include <string>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/physics_records.h"
#include "engine/physics/physics_world.h"

namespace hp {

using physics_detail::finite;
using physics_detail::toBt;
using physics_detail::toVec;

namespace {
// Zero is refused because Bullet treats a zero-mass body as static.
bool validMass(float mass) { return std::isfinite(mass) && mass > 0; }
bool validDrag(float drag) { return std::isfinite(drag) && drag >= 0; }
}  // namespace

// There is no earlier valid mass to keep here, unlike in setMass, so RigidBody(-2) ends up with 1
// kg.
RigidBody::RigidBody(float mass) : mass_(mass) {
  if (!validMass(mass)) {
    Debug::warning("RigidBody mass must be positive and finite; using 1 kg");
    mass_ = 1.0f;
  }
}

void RigidBody::onEnable() { gameObject().world().get<PhysicsWorld>().add(*this); }

void RigidBody::onDisable() {
  // The lookup may yield null, in which case there is nothing to leave.
  if (auto* physics = gameObject().world().find<PhysicsWorld>()) physics->remove(*this);
}

void RigidBody::settingsChanged() {
  // Without a record there is no Bullet body to update; the member already holds the new value.
  if (!record_) return;
  if (auto* physics = gameObject().world().find<PhysicsWorld>()) physics->bodySettingsChanged(*this);
}

void RigidBody::setMass(float mass) {
  if (!validMass(mass)) {
    Debug::warning("RigidBody on '" + gameObject().name() + "': mass must be positive and finite; keeping " +
                   std::to_string(mass_) + " kg");
    return;
  }
  mass_ = mass;
  settingsChanged();
}

void RigidBody::setKinematic(bool kinematic) {
  if (kinematic_ == kinematic) return;
  kinematic_ = kinematic;
  settingsChanged();
}

void RigidBody::setUseGravity(bool use) {
  useGravity_ = use;
  settingsChanged();
}

void RigidBody::setDrag(float drag) {
  if (!validDrag(drag)) {
    Debug::warning("RigidBody on '" + gameObject().name() + "': drag must be finite and not negative; keeping " +
                   std::to_string(drag_));
    return;
  }
  drag_ = drag;
  settingsChanged();
}

void RigidBody::setAngularDrag(float drag) {
  if (!validDrag(drag)) {
    Debug::warning("RigidBody on '" + gameObject().name() +
                   "': angular drag must be finite and not negative; keeping " + std::to_string(angularDrag_));
    return;
  }
  angularDrag_ = drag;
  settingsChanged();
}

Vec3 RigidBody::velocity() const { return record_ ? toVec(record_->body->getLinearVelocity()) : velocity_; }

void RigidBody::setVelocity(const Vec3& velocity) {
  if (!finite(velocity)) {
    Debug::warning("RigidBody on '" + gameObject().name() + "': velocity must be finite; ignored");
    return;
  }
  velocity_ = velocity;
  // A kinematic body only stores the value; velocity() still reports what Bullet holds for it.
  if (record_ && !kinematic_) {
    record_->body->setLinearVelocity(toBt(velocity));
    // Setting a velocity does not wake a sleeping Bullet body, so without this it would stay put.
    record_->body->activate(true);
  }
}

Vec3 RigidBody::angularVelocity() const {
  // Callers see degrees per second while Bullet works in radians: 180 set here becomes about 3.14
  // in Bullet and reads back as 180.
  return record_ ? glm::degrees(toVec(record_->body->getAngularVelocity())) : angularVelocity_;
}

void RigidBody::setAngularVelocity(const Vec3& degreesPerSecond) {
  if (!finite(degreesPerSecond)) {
    Debug::warning("RigidBody on '" + gameObject().name() + "': angular velocity must be finite; ignored");
    return;
  }
  angularVelocity_ = degreesPerSecond;
  if (record_ && !kinematic_) {
    record_->body->setAngularVelocity(toBt(glm::radians(degreesPerSecond)));
    record_->body->activate(true);
  }
}

void RigidBody::addForce(const Vec3& force, ForceMode mode) {
  if (!finite(force)) {
    Debug::warning("RigidBody on '" + gameObject().name() + "': force must be finite; ignored");
    return;
  }
  if (!record_) {
    Debug::warning("RigidBody on '" + gameObject().name() + "' is not simulated (disabled or inactive); force ignored");
    return;
  }
  if (kinematic_) return;  // kinematic bodies move only with their Transform
  btRigidBody& body = *record_->body;
  body.activate(true);
  // With mass 2 and an input of 10, Force gives 5 m/s² and Acceleration 10 m/s² over the next
  // step, while Impulse adds 5 m/s and VelocityChange 10 m/s at once.
  switch (mode) {
    case ForceMode::Force: body.applyCentralForce(toBt(force)); break;
    case ForceMode::Acceleration: body.applyCentralForce(toBt(force * mass_)); break;
    case ForceMode::Impulse: body.applyCentralImpulse(toBt(force)); break;
    case ForceMode::VelocityChange: body.setLinearVelocity(body.getLinearVelocity() + toBt(force)); break;
  }
}

void RigidBody::addTorque(const Vec3& torque, ForceMode mode) {
  if (!finite(torque)) {
    Debug::warning("RigidBody on '" + gameObject().name() + "': torque must be finite; ignored");
    return;
  }
  if (!record_) {
    Debug::warning("RigidBody on '" + gameObject().name() +
                   "' is not simulated (disabled or inactive); torque ignored");
    return;
  }
  if (kinematic_) return;
  btRigidBody& body = *record_->body;
  body.activate(true);
  switch (mode) {
    case ForceMode::Force: body.applyTorque(toBt(torque)); break;
    case ForceMode::Acceleration:
      // Inverting the world inverse inertia gives the inertia tensor, which turns an angular
      // acceleration in degrees into a torque. With inertia 2 about the axis, 90 deg/s² is 1.57
      // rad/s², so the torque is 3.14. Force and Impulse inputs are not angles and pass
      // unconverted.
      body.applyTorque(body.getInvInertiaTensorWorld().inverse() * toBt(glm::radians(torque)));
      break;
    case ForceMode::Impulse: body.applyTorqueImpulse(toBt(torque)); break;
    case ForceMode::VelocityChange:
      body.setAngularVelocity(body.getAngularVelocity() + toBt(glm::radians(torque)));
      break;
  }
}

bool RigidBody::isSleeping() const { return record_ && record_->body->getActivationState() == ISLAND_SLEEPING; }

void RigidBody::sleep() {
  if (!record_ || kinematic_) return;
  btRigidBody& body = *record_->body;
  // Velocities are cleared first so that a later wake-up does not resume the old motion.
  body.setLinearVelocity(btVector3(0, 0, 0));
  body.setAngularVelocity(btVector3(0, 0, 0));
  body.setActivationState(ISLAND_SLEEPING);
}

void RigidBody::wakeUp() {
  if (record_) record_->body->activate(true);
}

Vec3 RigidBody::position() const {
  // The Transform drives a kinematic body, so it is the source there; a dynamic body is read
  // straight from Bullet.
  if (!record_ || kinematic_) return transform().position();
  return toVec(record_->body->getWorldTransform().getOrigin());
}

Quat RigidBody::rotation() const {
  if (!record_ || kinematic_) return transform().rotation();
  return physics_detail::toQuat(record_->body->getWorldTransform().getRotation());
}

}  // namespace hp
