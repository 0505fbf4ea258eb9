/*
 * Builds the game camera and moves it after each frame's updates. CameraAnchor turns the rider's
 * position and the holder's x into two points, and the follow rig reads those points to place and
 * aim the main virtual camera. ReplayCloseUp starts from the pose of that same camera, so its shot
 * depends on the follow rig's. buildCameraRig creates the objects and wires these references, and
 * both lateUpdate methods do nothing until theirs are set.
 */
#include "content/scenes/camera_rig.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/camera_follow_rig.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/virtual_camera.h"
#include "game/replay/replay_director.h"

namespace hp::content {

// With the default factors and the holder at x = -25, a rider at y = 3, z = 10 gives up = 2.1 and
// along = 7. The camera then stands at (-10.5, 4.3, 7) and looks at (0, 3.51, 8.4).
void CameraAnchor::lateUpdate() {
  if (!rider || !holder || !standAt || !lookAt) return;
  const Vec3 r = rider->position();
  const float distance = holder->localPosition().x * distanceScale;
  const float along = r.z * followAlong;
  const float up = r.y * followUp;
  standAt->setPosition({distance, eyeHeight + up, along});
  lookAt->setPosition({0, 1.2f + up * 1.1f, along * 1.2f});
}

// Searches by name only until a body is found, then reuses the stored reference. Null means there
// is no ragdoll or it has no mesh yet, and the caller then keeps its last target.
const Transform* ReplayCloseUp::crashedBody() {
  if (!ragdoll_) {
    // The ragdoll the crash threw; its first shown part is the hips, which the rest hangs from.
    GameObject* thrown = gameObject().world().findObject("Ragdoll");
    if (!thrown) return nullptr;
    const auto parts = thrown->getComponentsInChildren<MeshRenderer>();
    if (parts.empty()) return nullptr;
    ragdoll_ = &parts.front()->transform();
  }
  return ragdoll_.get();
}

void ReplayCloseUp::lateUpdate() {
  VirtualCamera* near = closeUp.get();
  const VirtualCamera* far = follow.get();
  if (!near || !far) return;
  // The target is tracked even while the close-up is off, so a shot that starts after the crash
  // already has a point to aim at.
  if (rider && rider->gameObject().activeInHierarchy()) {
    target_ = rider->position() + Vec3(0, 0.9f, 0);
    seenRider_ = true;
  } else if (const Transform* body = crashedBody()) {
    target_ = body->position();
  }
  // Without a rider seen at least once, target_ could still be the origin.
  const bool on = seenRider_ && gameObject().world().get<ReplayDirector>().slowMotion();
  if (near->enabled() != on) near->setEnabled(on);
  if (!on) return;
  const Vec3 from = far->transform().position();
  Transform& pose = near->transform();
  // Position comes before rotation, because the rotation is worked out from the new position. At
  // closer = 0.5 a camera at x = -10.5 and a target at x = 0 give x = -5.25.
  pose.setPosition(glm::mix(from, target_, closer));
  pose.setRotation(lookRotation(target_ - pose.position()));
  near->lens = far->lens;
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
  // -25 times the anchor's distanceScale of 0.42 is -10.5, the x both cameras start at.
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

  GameObject& closeUpObject = scene.createObject("ReplayCloseUp");
  auto& closeUpCamera = closeUpObject.addComponent<VirtualCamera>();
  // Ranks above the main virtual camera, so switching it on is enough to take the view and
  // switching it off gives the view back.
  closeUpCamera.priority = rig.virtualCamera->priority + 10;
  closeUpCamera.setEnabled(false);
  auto& closeUp = closeUpObject.addComponent<ReplayCloseUp>();
  closeUp.follow = rig.virtualCamera;
  closeUp.closeUp = &closeUpCamera;
  closeUp.rider = &rider;
  return rig;
}

}  // namespace hp::content
