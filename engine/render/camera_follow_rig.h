#pragma once
// Moves a virtual camera after a target: position = target + offset, approached with damping,
// optionally turned to look at a second target. It lives on its own object (or the virtual
// camera's), so deactivating the rig stops the tracking while the virtual camera stays live
// and its lens still reaches the real camera.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace hp {

class VirtualCamera;

class CameraFollowRig : public Component {
 public:
  /// The camera moved; null means the VirtualCamera on this rig's own object.
  Ref<VirtualCamera> virtualCamera;
  Ref<Transform> follow;
  /// From the follow target to the camera, in world space (or the target's space below).
  Vec3 offset{0, 2, -6};
  bool offsetInTargetSpace = false;
  /// Seconds to close most (about 63 %) of the gap; 0 snaps.
  float damping = 0.2f;
  /// Null keeps the camera's rotation.
  Ref<Transform> lookAt;

  /// Moves the camera one step of `deltaTime` seconds; the CameraDriver calls it each frame.
  void step(float deltaTime);
  /// Places the camera on its target at once (scene start, cuts).
  void snap();

  VirtualCamera* target() const;

  void onEnable() override;
  void onDisable() override;
};

}  // namespace hp
