/*
 * Checks the camera's zoom tweens and tracking in a built game scene. A zoom request tweens the
 * manager's fov to the place's in or out value and passes each step to the lens; tracking is a
 * separate controller that can be switched off while zooms go on.
 */
#include <gtest/gtest.h>

#include "engine/render/camera_driver.h"
#include "engine/tween/tween_manager.h"
#include "tests/game/gameflow/game_scene_fixture.h"

namespace hp::test {
namespace {

class CamManagerTest : public GameSceneTest {
 protected:
  float lens() { return cam().vcam->lens.fieldOfView; }
};

TEST_F(CamManagerTest, ZoomsTweenFromTheCurrentFovToThePlacesValuesInOneSecond) {
  startGame();  // the place sets 30 in and 60 out
  cam().ChangeCamFOV(true);
  frames(30);
  EXPECT_LT(cam().fov, 36.0f);
  EXPECT_GT(cam().fov, 30.0f);
  EXPECT_FLOAT_EQ(lens(), cam().fov) << "every step reaches the lens";
  // 61 frames in all, one more than the second of the tween.
  frames(31);
  EXPECT_FLOAT_EQ(cam().fov, 30.0f);
  EXPECT_FLOAT_EQ(lens(), 30.0f);

  cam().ChangeCamFOV(false);
  frames(61);
  EXPECT_FLOAT_EQ(cam().fov, 60.0f);
  EXPECT_FLOAT_EQ(lens(), 60.0f);
}

TEST_F(CamManagerTest, AnEarlierZoomIsNotStoppedByALaterOne) {
  startGame();
  cam().ChangeCamFOV(true);
  frames(30);
  cam().ChangeCamFOV(false);
  EXPECT_EQ(world->get<TweenManager>().liveCount(), 2u);
  // The first zoom will then be 70 frames old and done after 60; the second, at 40, ends within
  // the next wait.
  frames(40);
  EXPECT_EQ(world->get<TweenManager>().liveCount(), 1u) << "the first one ran to its end";
  frames(40);
  EXPECT_FLOAT_EQ(cam().fov, 60.0f);
}

TEST_F(CamManagerTest, AfterTrackingStopsTheCameraStaysButZoomsStillWork) {
  startGame();
  GameObject& rider = object("Rider");
  Camera& camera = *manager().mainCam;
  rider.transform().setPosition({5, 0, 0});
  frame();
  EXPECT_NEAR(camera.transform().position().x, 5.0f, 1e-4f);

  cam().CameraStopTracking();
  EXPECT_FALSE(object("CineCamController").activeSelf());
  rider.transform().setPosition({20, 0, 0});
  cam().ChangeCamFOV(true);
  frames(61);
  EXPECT_NEAR(camera.transform().position().x, 5.0f, 1e-4f);
  EXPECT_FLOAT_EQ(camera.fieldOfView, 30.0f);
}

TEST_F(CamManagerTest, ASecondZoomManagerDestroysItsOwnObject) {
  startGame();
  XPCamManager* first = &cam();
  GameObject& other = GameObject::create("CamManager 2");
  // The Ref becomes null once the object is destroyed, which the frame below carries out.
  Ref<GameObject> second = &other;
  other.addComponent<XPCamManager>();
  frame();
  EXPECT_FALSE(second);
  EXPECT_EQ(XPCamManager::instance.get(), first);
}

}  // namespace
}  // namespace hp::test
