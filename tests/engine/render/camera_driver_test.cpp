/*
 * Checks how the main camera takes its lens and pose from the live virtual camera, how a follow
 * rig and a shake move it, and what a gathered render frame contains. The fixture supplies one
 * tagged camera; tests add virtual cameras and rigs, step the world with frame() or frames(n),
 * then read that camera. A change reaches the camera with the next step, so expectations follow
 * one. The last test calls gather() directly and steps nothing.
 */
#include "engine/render/camera_driver.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/camera_follow_rig.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/post_process.h"
#include "engine/render/render_registry.h"
#include "engine/render/virtual_camera.h"
#include "tests/support/world_fixture.h"

namespace hp {
namespace {

class CameraDriverTest : public test::WorldTest {
 protected:
  CameraDriverTest() {
    GameObject& cameraObject = make("Main Camera");
    cameraObject.setTag("MainCamera");
    camera = &cameraObject.addComponent<Camera>();
  }

  // Makes a new object per call, so the order of calls is also the order of enabling, which
  // decides between equal priorities.
  VirtualCamera& vcam(const std::string& name, float fov, int priority) {
    auto& v = make(name).addComponent<VirtualCamera>();
    v.lens.fieldOfView = fov;
    v.priority = priority;
    return v;
  }

  Camera* camera = nullptr;
};

TEST_F(CameraDriverTest, AppliesTheLiveHighestPriorityLensAndPose) {
  VirtualCamera& wide = vcam("Wide", 55, 10);
  VirtualCamera& close = vcam("Close", 36, 20);
  close.transform().setPosition({1, 2, 3});
  frame();
  EXPECT_FLOAT_EQ(camera->fieldOfView, 36.0f);
  EXPECT_EQ(camera->transform().position(), Vec3(1, 2, 3));

  close.lens.fieldOfView = 40;  // a zoom tween writing the lens each step
  frame();
  EXPECT_FLOAT_EQ(camera->fieldOfView, 40.0f);

  close.gameObject().setActive(false);
  frame();
  EXPECT_FLOAT_EQ(camera->fieldOfView, 55.0f);
  EXPECT_EQ(world->get<CameraDriver>().liveCamera(), &wide);

  wide.setEnabled(false);  // nothing live: the camera keeps what it had
  frame();
  EXPECT_FLOAT_EQ(camera->fieldOfView, 55.0f);
}

TEST_F(CameraDriverTest, EqualPrioritiesGoToTheOneEnabledLast) {
  VirtualCamera& first = vcam("First", 30, 10);
  vcam("Second", 50, 10);
  frame();
  EXPECT_FLOAT_EQ(camera->fieldOfView, 50.0f);
  // Switching off and on again, with no frame between, makes First the latest enabled, so 30
  // replaces 50 although Second was created later.
  first.setEnabled(false);
  first.setEnabled(true);
  frame();
  EXPECT_FLOAT_EQ(camera->fieldOfView, 30.0f);
}

TEST_F(CameraDriverTest, DeactivatedFollowRigStopsTrackingWhileTheLensStaysLive) {
  VirtualCamera& follow = vcam("FollowCam", 36, 10);
  GameObject& rider = make("Rider");
  GameObject& rigObject = make("CineCamController");
  auto& rig = rigObject.addComponent<CameraFollowRig>();
  // The rig sits on an object of its own, so it must be told which virtual camera to drive and can
  // be switched off without taking the lens out of play.
  rig.virtualCamera = Ref<VirtualCamera>(&follow);
  rig.follow = Ref<Transform>(&rider.transform());
  rig.offset = {0, 2, -6};
  // Without damping one frame is enough: rider (0, 0, 10) plus offset (0, 2, -6) gives (0, 2, 4),
  // from where the rider lies along (0, -2, 6).
  rig.damping = 0;
  rig.lookAt = Ref<Transform>(&rider.transform());

  rider.transform().setPosition({0, 0, 10});
  frame();
  EXPECT_EQ(camera->transform().position(), Vec3(0, 2, 4));
  EXPECT_GT(glm::dot(camera->transform().forward(), glm::normalize(Vec3(0, -2, 6))), 0.9999f);

  rigObject.setActive(false);
  // A rig still running would carry the camera to z = 24; it stays at 4 while the new lens value
  // still arrives.
  rider.transform().setPosition({0, 0, 30});
  follow.lens.fieldOfView = 55;
  frame();
  EXPECT_EQ(camera->transform().position(), Vec3(0, 2, 4));
  EXPECT_FLOAT_EQ(camera->fieldOfView, 55.0f);
}

TEST_F(CameraDriverTest, DampedFollowClosesTheGapGraduallyAndIndependentlyOfFrameRate) {
  VirtualCamera& follow = vcam("FollowCam", 36, 10);
  GameObject& target = make("Target");
  auto& rig = follow.gameObject().addComponent<CameraFollowRig>();
  rig.follow = Ref<Transform>(&target.transform());
  rig.offset = Vec3(0);
  rig.damping = 0.5f;
  target.transform().setPosition({10, 0, 0});
  frames(30);  // one damping time constant: about 63 % of the way
  // Exponential decay gives 6.32 here. Blending in a plain 1/30 of the gap per frame would reach
  // 6.38, outside the 0.05 tolerance.
  EXPECT_NEAR(camera->transform().position().x, 10.0f * (1 - std::exp(-1.0f)), 0.05f);
  frames(600);
  EXPECT_NEAR(camera->transform().position().x, 10.0f, 1e-3f);
}

TEST_F(CameraDriverTest, ShakeMovesTheCameraAndLeavesNoDriftBehind) {
  camera->transform().setPosition({0, 1, 0});
  shakeCamera({0.5f, 20, 0.25f, false});
  bool moved = false;
  for (int i = 0; i < 10; ++i) {
    frame();
    moved |= glm::length(camera->transform().position() - Vec3(0, 1, 0)) > 0.01f;
  }
  EXPECT_TRUE(moved);
  frames(10);
  EXPECT_FALSE(world->get<CameraDriver>().shaker().shaking());
  EXPECT_NEAR(glm::length(camera->transform().position() - Vec3(0, 1, 0)), 0.0f, 1e-5f);
}

// Puts its object where the game wants it every frame, as a scripted camera move does.
struct Places : Component {
  Vec3 where{0, 1, 0};
  // Overwrites the position outright, so last frame's shake is already gone from it; subtracting
  // that shake again would pull the camera off its mark.
  void lateUpdate() override { transform().setLocalPosition(where); }
};

TEST_F(CameraDriverTest, ShakeIsNotTakenBackFromAPositionTheGameSetSince) {
  // The camera placed by a script, and a camera riding a holder that the script moves and turns.
  for (const bool onHolder : {false, true}) {
    SCOPED_TRACE(onHolder ? "on a moving holder" : "placed by a script");
    Transform& holder = make("Holder").transform();
    // The scale proves that the shake is a world-space distance: added unconverted to the local
    // position, it would come out doubled.
    holder.setLocalScale({2, 2, 2});
    if (onHolder) {
      // The script from the first pass would go on writing the camera's own local position. The
      // lookup finds it because the false pass runs first.
      camera->gameObject().getComponent<Places>()->setEnabled(false);
      camera->transform().setParent(&holder, false);
    }
    Places& script = (onHolder ? holder : camera->transform()).gameObject().addComponent<Places>();
    const Vec3 cameraLocal = camera->transform().localPosition();
    shakeCamera({0.5f, 20, 0.25f, false});
    for (int i = 0; i < 30; ++i) {
      script.where = {0, 1, float(i)};
      if (onHolder) holder.setLocalRotation(Quat(glm::radians(Vec3(0, 10.0f * float(i), 0))));
      frame();
      // The offset is in the camera's own axes, so the camera's rotation turns it into world
      // space.
      const Vec3 shake = camera->transform().rotation() * world->get<CameraDriver>().shaker().offset();
      // Exactly where the game put it, plus this frame's shake and nothing else.
      const Vec3 expected = onHolder ? holder.transformPoint(cameraLocal) + shake : script.where + shake;
      EXPECT_NEAR(glm::length(camera->transform().position() - expected), 0.0f, 1e-4f) << "frame " << i;
    }
  }
}

TEST_F(CameraDriverTest, RenderFrameListsVisibleRenderersAndDepthOfFieldOnlyWithPostProcessing) {
  GameObject& deck = make("Deck");
  deck.transform().setPosition({0, 1, 0});
  deck.addComponent<MeshRenderer>(meshes::box(), std::make_shared<Material>("Deck", Color(1, 0, 0)));
  // An inactive object here and a renderer without a mesh below: both are left out, so Deck is the
  // one item gathered.
  make("Hidden").addComponent<MeshRenderer>(meshes::box(), nullptr).gameObject().setActive(false);
  make("NoMesh").addComponent<MeshRenderer>();
  auto& volume = make("Volume").addComponent<PostProcessVolume>();
  DepthOfField& dof = volume.profile->add<DepthOfField>();

  RenderFrame frame = world->get<RenderRegistry>().gather();
  ASSERT_TRUE(frame.view.valid);
  ASSERT_EQ(frame.items.size(), 1u);
  EXPECT_EQ(Vec3(frame.items[0].localToWorld[3]), Vec3(0, 1, 0));
  EXPECT_FALSE(frame.depthOfField.enabled);

  dof.active = true;
  dof.focusDistance = 4;
  EXPECT_TRUE(world->get<RenderRegistry>().gather().depthOfField.enabled);
  EXPECT_FLOAT_EQ(world->get<RenderRegistry>().gather().depthOfField.focusDistance, 4.0f);
  // The camera's own switch wins over an active effect in the volume.
  camera->renderSettings().postProcessing = false;
  EXPECT_FALSE(world->get<RenderRegistry>().gather().depthOfField.enabled);
}

}  // namespace
}  // namespace hp
