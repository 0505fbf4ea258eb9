#include "game/gameflow/xp_cam_manager.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/render/virtual_camera.h"
#include "engine/tween/tweens.h"

namespace hp {

void XPCamManager::awake() {
  if (instance && instance.get() != this) {
    destroy(gameObject());
    return;
  }
  instance = this;
}

void XPCamManager::ChangeCamFOV(bool isIn) {
  const float target = isIn ? theIn : theOut;
  if (!vcam) Debug::warning(gameObject().name() + ": no virtual camera to zoom, only fov changes");
  // Bound to this manager so a zoom still running when the scene goes never writes to it.
  Tweens::to(
      *this, [this] { return fov; },
      [this](float value) {
        fov = value;
        if (vcam) vcam->lens.fieldOfView = fov;
      },
      target, 1.0f);
}

void XPCamManager::CameraStopTracking() {
  if (currentCineCamController) currentCineCamController->setActive(false);
}

}  // namespace hp
