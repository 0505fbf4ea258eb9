#include "content/scenes/camera_rig.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/camera_follow_rig.h"
#include "engine/render/virtual_camera.h"

namespace hp::content {

void CameraAnchor::lateUpdate() {
  if (!rider || !holder || !standAt || !lookAt) return;
  const Vec3 r = rider->position();
  const float distance = holder->localPosition().x * distanceScale;
  const float along = r.z * followAlong;
  const float up = r.y * followUp;
  standAt->setPosition({distance, eyeHeight + up, along});
  lookAt->setPosition({0, 1.2f + up * 1.1f, along * 1.2f});
}

CameraRig buildCameraRig(Scene& scene, Transform& rider) {
  CameraRig rig;
  GameObject& cameraObject = scene.createObject("Main Camera");
  cameraObject.setTag("MainCamera");
  cameraObject.transform().setPosition({-10.5f, 3, 0});
  rig.camera = &cameraObject.addComponent<Camera>();
  rig.camera->fieldOfView = 55;
  rig.camera->farClip = 400;

  GameObject& vcamObject = scene.createObject("CM vcam");
  vcamObject.transform().setPosition({-10.5f, 3, 0});
  rig.virtualCamera = &vcamObject.addComponent<VirtualCamera>();
  rig.virtualCamera->lens.fieldOfView = 55;
  rig.virtualCamera->lens.farClip = 400;

  GameObject& holder = scene.createObject("CameraHolder");
  holder.transform().setLocalPosition({-25, 0, 0});
  rig.holder = &holder.transform();
  GameObject& standAt = scene.createObject("CameraStandAt");
  GameObject& lookAt = scene.createObject("CameraLookAt");

  GameObject& followObject = scene.createObject("CameraFollowRig");
  auto& follow = followObject.addComponent<CameraFollowRig>();
  follow.virtualCamera = rig.virtualCamera;
  follow.follow = &standAt.transform();
  follow.offset = Vec3(0);
  follow.damping = 0.25f;
  follow.lookAt = &lookAt.transform();
  rig.followRig = &followObject;

  auto& anchor = holder.addComponent<CameraAnchor>();
  anchor.rider = &rider;
  anchor.holder = &holder.transform();
  anchor.standAt = &standAt.transform();
  anchor.lookAt = &lookAt.transform();
  rig.anchor = &anchor;
  return rig;
}

}  // namespace hp::content
