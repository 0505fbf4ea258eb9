#pragma once
// The game camera's zoom and its tracking of the rider. The zoom tweens `fov` and copies it to
// the virtual camera's lens; tracking is the follow rig's object being active.
//
// It belongs to the game scene and dies with it: the rig and the virtual camera it drives are
// that scene's objects, so a manager kept across a load would steer a dead camera after a
// restart while the new scene's copy destroyed itself.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace hp {

class GameObject;
class VirtualCamera;

class XPCamManager : public Component {
 public:
  static inline Ref<XPCamManager> instance;

  /// The follow-camera rig; active while the camera follows the rider.
  Ref<GameObject> currentCineCamController;
  Ref<VirtualCamera> vcam;
  /// The field of view being tweened, degrees.
  float fov = 36.0f;
  /// Zoomed-in and zoomed-out fields of view; the place's values replace them at each run start.
  float theIn = 36.0f;
  float theOut = 55.0f;

  /// Zooms to `theIn` (true) or `theOut` (false) over one second; an earlier zoom keeps running.
  void ChangeCamFOV(bool isIn);
  /// The camera stops following the rider; zooms still change its lens.
  void CameraStopTracking();

  void awake() override;
};

}  // namespace hp
