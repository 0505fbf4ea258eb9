/*
 * Moves a virtual camera towards its follow target and then turns it to its look-at target. The
 * rig registers with the CameraDriver while enabled, and the driver steps it before reading the
 * virtual camera's pose.
 */
#include "engine/render/camera_follow_rig.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera_driver.h"
#include "engine/render/virtual_camera.h"

namespace hp {

namespace {

Vec3 desiredPosition(const CameraFollowRig& rig, const Transform& target) {
  return target.position() + (rig.offsetInTargetSpace ? target.transformDirection(rig.offset) : rig.offset);
}

void aim(Transform& camera, const Ref<Transform>& lookAt) {
  if (!lookAt) return;
  const Vec3 toTarget = lookAt->position() - camera.position();
  if (glm::dot(toTarget, toTarget) < 1e-10f) return;  // on top of the target: keep the old aim
  camera.setRotation(lookRotation(toTarget));
}

}  // namespace

VirtualCamera* CameraFollowRig::target() const {
  if (VirtualCamera* set = virtualCamera.get()) return set;
  return gameObject().getComponent<VirtualCamera>();
}

void CameraFollowRig::step(float deltaTime) {
  VirtualCamera* camera = target();
  if (!camera) return;
  Transform& pose = camera->transform();
  if (follow) {
    const Vec3 wanted = desiredPosition(*this, *follow);
    if (damping <= 0) {
      pose.setPosition(wanted);
    } else if (deltaTime > 0) {
      // Frame-rate independent exponential approach.
      const float t = 1.0f - std::exp(-deltaTime / damping);
      // With damping 0.2 a step of 0.1 s closes 1 - exp(-0.5), about 39 % of the gap; two such
      // steps leave 37 %, the same as one step of 0.2 s.
      pose.setPosition(pose.position() + (wanted - pose.position()) * t);
    }
  }
  // Aimed after the move, as the direction is taken from the new position. This also runs when
  // deltaTime is 0 and the position is held.
  aim(pose, lookAt);
}

void CameraFollowRig::snap() {
  VirtualCamera* camera = target();
  if (!camera) return;
  if (follow) camera->transform().setPosition(desiredPosition(*this, *follow));
  aim(camera->transform(), lookAt);
}

void CameraFollowRig::onEnable() { gameObject().world().get<CameraDriver>().add(*this); }
void CameraFollowRig::onDisable() { gameObject().world().get<CameraDriver>().remove(*this); }

}  // namespace hp
