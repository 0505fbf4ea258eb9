#pragma once
// Applies the live virtual camera to the real camera every frame, after physics: steps the
// follow rigs, then copies the winning virtual camera's pose and lens to Camera::main() (or
// `target` when set) and adds any running shake on top. Without a live virtual camera the
// real camera keeps its own pose and lens.
#include <vector>

#include "engine/core/object.h"
#include "engine/core/system.h"
#include "engine/render/camera_shake.h"

namespace hp {

class Camera;
class CameraFollowRig;
class VirtualCamera;
class World;

class CameraDriver : public System {
 public:
  explicit CameraDriver(World& world) : world_(world) {}

  static CameraDriver& current();

  /// The real camera to drive; null means Camera::main().
  Ref<Camera> target;

  /// The virtual camera that won this frame (or would win now), null when none is live.
  VirtualCamera* liveCamera() const;
  CameraShaker& shaker() { return shaker_; }

  /// Runs the camera step now (the frame calls it in its BeforeGui phase).
  void apply(float deltaTime, float unscaledDeltaTime);

  void onPhase(FramePhase phase) override;

  // Registration by the components themselves.
  void add(VirtualCamera& camera);
  void remove(VirtualCamera& camera);
  void add(CameraFollowRig& rig);
  void remove(CameraFollowRig& rig);
  unsigned long long nextStamp() { return ++stamp_; }

 private:
  World& world_;
  std::vector<Ref<VirtualCamera>> cameras_;
  std::vector<Ref<CameraFollowRig>> rigs_;
  CameraShaker shaker_;
  Ref<Camera> shaken_;
  Vec3 appliedShake_{0};  // in the camera's parent space
  Vec3 shakenLocal_{0};   // the local position the shake left the camera at
  unsigned long long stamp_ = 0;
};

}  // namespace hp
