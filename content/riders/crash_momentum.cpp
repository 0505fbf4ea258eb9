/*
 * Runs once in start: it turns the motor's direction, distance and speed into a velocity along the
 * track and hands that, with a spin, to the rigid bodies below.
 */
#include "content/riders/crash_momentum.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/physics/rigid_body.h"
#include "game/track/skater_motor.h"

namespace hp::content {

void CrashMomentum::start() {
  Spline* track = motor ? motor->spline() : nullptr;
  if (!track) {
    Debug::log("CrashMomentum on " + gameObject().name() + ": no track motor to take the speed from");
    return;
  }
  // At speed 10 and carry 0.7, a rider going backward gives tangent * -7.
  const float sign = motor->direction == SplineDirection::Forward ? 1.0f : -1.0f;
  const Vec3 velocity = track->tangentAt(motor->distance()) * (sign * motor->speed * carry);
  Vec3 side = glm::cross(axes::up, velocity);
  const float sideLength = glm::length(side);
  // The side axis vanishes when the velocity is zero or vertical; the length test then gives no
  // spin instead of dividing by zero.
  const Vec3 spin = sideLength > 1e-4f ? side * (tumble / sideLength) : Vec3(0);
  for (RigidBody* body : gameObject().getComponentsInChildren<RigidBody>()) {
    body->setVelocity(body->velocity() + velocity + Vec3(0, 1.5f, 0));
    body->setAngularVelocity(spin);
  }
}

}  // namespace hp::content
