/*
 * Drives the real camera once a frame, in the BeforeGui phase. Follow rigs step first, last
 * frame's shake is taken off, the winning virtual camera's pose and lens are copied across, and
 * the new shake goes on top. What apply() remembers about the shake it added is what lets the next
 * call remove it.
 */
#include "engine/render/camera_driver.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/camera_follow_rig.h"
#include "engine/render/virtual_camera.h"

namespace hp {

CameraDriver& CameraDriver::current() { return World::current().get<CameraDriver>(); }

VirtualCamera* CameraDriver::liveCamera() const {
  VirtualCamera* best = nullptr;
  for (const auto& ref : cameras_) {
    VirtualCamera* c = ref.get();
    if (!c || !c->isLive()) continue;
    // Highest priority wins; on a tie the larger activation stamp does. With priorities 10, 20 and
    // 20 and stamps 3, 1 and 2, the last one is live.
    if (!best || c->priority > best->priority ||
        (c->priority == best->priority && c->activationStamp() > best->activationStamp())) {
      best = c;
    }
  }
  return best;
}

void CameraDriver::apply(float deltaTime, float unscaledDeltaTime) {
  // Rigs move the virtual cameras, so they must run before a pose is copied below, or the view
  // would lag a frame behind.
  for (std::size_t i = 0; i < rigs_.size(); ++i) {
    if (CameraFollowRig* rig = rigs_[i].get(); rig && rig->isActiveAndEnabled()) rig->step(deltaTime);
  }
  Camera* camera = target ? target.get() : Camera::main();
  // Take back last frame's shake first, so it never accumulates into the camera's own pose. The
  // shake lives in the camera's local position, so a holder that moved or turned since carries
  // it along; a camera placed afresh since (a script, a tween) keeps the place it was given.
  if (Camera* previous = shaken_.get(); previous && previous->transform().localPosition() == shakenLocal_)
    previous->transform().setLocalPosition(shakenLocal_ - appliedShake_);
  shaken_.reset();
  appliedShake_ = Vec3(0);
  // Advanced before the null check, so running shakes age and expire even while there is no camera
  // to move.
  const Vec3 shake = shaker_.advance(deltaTime, unscaledDeltaTime);
  if (!camera) return;

  if (VirtualCamera* live = liveCamera()) {
    camera->transform().setPosition(live->transform().position());
    camera->transform().setRotation(live->transform().rotation());
    camera->fieldOfView = live->lens.fieldOfView;
    camera->nearClip = live->lens.nearClip;
    camera->farClip = live->lens.farClip;
  }
  if (shake != Vec3(0)) {
    Transform& t = camera->transform();
    const Vec3 worldShake = t.rotation() * shake;
    // The shake is a direction, so w is 0 and the parent's translation stays out of it.
    appliedShake_ = t.parent() ? Vec3(t.parent()->worldToLocalMatrix() * Vec4(worldShake, 0.0f)) : worldShake;
    t.setLocalPosition(t.localPosition() + appliedShake_);
    shaken_ = Ref<Camera>(camera);
    // Read back from the transform, because the next call compares this value exactly to tell
    // whether the camera was placed elsewhere.
    shakenLocal_ = t.localPosition();
  }
}

void CameraDriver::onPhase(FramePhase phase) {
  if (phase != FramePhase::BeforeGui) return;
  apply(float(world_.time().deltaTime), float(world_.time().unscaledDeltaTime));
}

void CameraDriver::add(VirtualCamera& camera) { cameras_.emplace_back(&camera); }
void CameraDriver::remove(VirtualCamera& camera) {
  std::erase_if(cameras_, [&](const Ref<VirtualCamera>& r) { return !r || r.get() == &camera; });
}
void CameraDriver::add(CameraFollowRig& rig) { rigs_.emplace_back(&rig); }
void CameraDriver::remove(CameraFollowRig& rig) {
  std::erase_if(rigs_, [&](const Ref<CameraFollowRig>& r) { return !r || r.get() == &rig; });
}

}  // namespace hp
