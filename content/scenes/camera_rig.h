#pragma once
// The game camera: the real camera, a virtual camera whose lens the zoom manager drives, a follow
// rig (its own object, so the crash can switch the tracking off) and the camera holder the track
// motor slides in and out. The camera stands out on the pipe's -X side and keeps the rider in
// view as they swing from ramp to ramp.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace hp {
class Camera;
class GameObject;
class Scene;
class VirtualCamera;
}  // namespace hp

namespace hp::content {

/// Moves the follow rig's two targets every frame: where the camera should stand (out on the
/// holder's distance, part way along and up towards the rider) and where it should look.
class CameraAnchor : public Component {
 public:
  Ref<Transform> rider;
  /// Its local x is the camera's distance out on -X (the track motor moves it).
  Ref<Transform> holder;
  Ref<Transform> standAt;
  Ref<Transform> lookAt;
  /// How far the camera follows the rider along the pipe and up from the bottom.
  float followAlong = 0.7f;
  float followUp = 0.7f;
  float eyeHeight = 2.2f;
  /// Metres of camera distance per unit of the holder's x.
  float distanceScale = 0.42f;

  void lateUpdate() override;
};

/// While a replay plays its last jump and crash slowly, a second camera takes over halfway
/// between the follow camera and the rider (where the rider crashed, once the rider is gone).
class ReplayCloseUp : public Component {
 public:
  /// Share of the way from the follow camera to the rider.
  float closer = 0.5f;
  Ref<VirtualCamera> follow;
  Ref<VirtualCamera> closeUp;
  Ref<Transform> rider;
  void lateUpdate() override;

 private:
  const Transform* crashedBody();

  Ref<Transform> ragdoll_;
  Vec3 target_{0};
  bool seenRider_ = false;
};

struct CameraRig {
  Camera* camera = nullptr;
  VirtualCamera* virtualCamera = nullptr;
  GameObject* followRig = nullptr;
  Transform* holder = nullptr;
  CameraAnchor* anchor = nullptr;
};

CameraRig buildCameraRig(Scene& scene, Transform& rider);

}  // namespace hp::content
