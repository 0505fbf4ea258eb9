/*
 * Stores and checks the settings of hinge and cone-twist joints; the Bullet constraint itself is
 * made by the physics world. A setter that accepts its input calls settingsChanged(), which has
 * the physics world drop the current constraint and make a new one at its next structure sync,
 * from the poses the bodies have then. Refused input leaves both the old values and the constraint
 * alone.
 */
#include "engine/physics/joints.h"

#include <btBulletDynamicsCommon.h>

#include <string>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/physics_records.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"

namespace hp {

namespace {
bool validAngle(float degrees) { return std::isfinite(degrees); }
// Both ends are accepted, and NaN is refused by isfinite.
bool validSpan(float degrees) { return std::isfinite(degrees) && degrees >= 0 && degrees <= 180; }
}  // namespace

void Joint::onEnable() { gameObject().world().get<PhysicsWorld>().add(*this); }

void Joint::onDisable() {
  if (auto* physics = gameObject().world().find<PhysicsWorld>()) physics->remove(*this);
}

void Joint::settingsChanged() {
  if (!record_) return;
  if (auto* physics = gameObject().world().find<PhysicsWorld>()) physics->jointChanged(*this);
}

bool Joint::connected() const { return record_ && record_->constraint; }

void Joint::setConnectedBody(RigidBody* body) {
  connectedBody_ = body;
  // Passing null clears the flag, which is how a caller asks for a joint to the world.
  hasConnectedBody_ = body != nullptr;
  settingsChanged();
}

void Joint::setAnchor(const Vec3& anchor) {
  if (!physics_detail::finite(anchor)) {
    Debug::warning("Joint on '" + gameObject().name() + "': anchor must be finite; keeping the current one");
    return;
  }
  anchor_ = anchor;
  settingsChanged();
}

void Joint::setAxis(const Vec3& axis) {
  // The length check comes before normalize(), which cannot give a direction for a vector of about
  // zero length.
  if (!physics_detail::finite(axis) || glm::length(axis) < 1e-6f) {
    Debug::warning("Joint on '" + gameObject().name() + "': axis must be a finite, non-zero direction; keeping " +
                   "the current one");
    return;
  }
  axis_ = glm::normalize(axis);
  settingsChanged();
}

void Joint::setEnableCollision(bool enable) {
  enableCollision_ = enable;
  settingsChanged();
}

void HingeJoint::setLimits(float minDegrees, float maxDegrees) {
  // Only the order and finiteness are checked, so equal limits are accepted.
  if (!validAngle(minDegrees) || !validAngle(maxDegrees) || minDegrees > maxDegrees) {
    Debug::warning("HingeJoint on '" + gameObject().name() + "': limits " + std::to_string(minDegrees) + " to " +
                   std::to_string(maxDegrees) + " are not a finite range; keeping the current ones");
    return;
  }
  useLimits_ = true;
  minAngle_ = minDegrees;
  maxAngle_ = maxDegrees;
  settingsChanged();
}

void HingeJoint::clearLimits() {
  useLimits_ = false;
  settingsChanged();
}

float HingeJoint::angle() const {
  if (!connected()) return 0.0f;
  // connect() makes a btHingeConstraint for each HingeJoint, so the static cast matches what is
  // stored. Bullet measures in radians, hence the conversion.
  auto* hinge = static_cast<btHingeConstraint*>(jointRecord()->constraint.get());
  return glm::degrees(static_cast<float>(hinge->getHingeAngle()));
}

void ConeTwistJoint::setSwingAxis(const Vec3& axis) {
  if (!physics_detail::finite(axis) || glm::length(axis) < 1e-6f) {
    Debug::warning("ConeTwistJoint on '" + gameObject().name() +
                   "': swing axis must be a finite, non-zero direction; keeping the current one");
    return;
  }
  // Need not be perpendicular to the main axis: basisFrom() uses it as a hint and removes the part
  // along that axis.
  swingAxis_ = glm::normalize(axis);
  settingsChanged();
}

void ConeTwistJoint::setLimits(float swing1Degrees, float swing2Degrees, float twistDegrees) {
  if (!validSpan(swing1Degrees) || !validSpan(swing2Degrees) || !validSpan(twistDegrees)) {
    Debug::warning("ConeTwistJoint on '" + gameObject().name() +
                   "': limits must be between 0 and 180 degrees; keeping the current ones");
    return;
  }
  swing1_ = swing1Degrees;
  swing2_ = swing2Degrees;
  twist_ = twistDegrees;
  settingsChanged();
}

}  // namespace hp
