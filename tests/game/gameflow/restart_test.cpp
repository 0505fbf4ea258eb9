#include <gtest/gtest.h>

#include "engine/render/camera_driver.h"
#include "tests/game/gameflow/game_scene_fixture.h"

namespace hp::test {
namespace {

class RestartTest : public GameSceneTest {};

// A run ends, the restart goes through the loading scene, and the next run gets its own HUD and
// a camera that follows its own rider: neither the display nor the zoom manager outlives its
// game scene.
TEST_F(RestartTest, ARestartedRunStartsFreshWithItsOwnHudAndCamera) {
  registerScenes();
  world->sceneManager().loadSceneImmediately("Game");
  frame();
  Ref<XPUIMan> oldHud = XPUIMan::instance;
  Ref<XPCamManager> oldCam = XPCamManager::instance;
  hud().UpdateScore(900);
  cam().CameraStopTracking();  // the crash
  manager().EndGame();
  seconds(4.5);
  ASSERT_FALSE(object("InGameUI").activeSelf());
  manager().TogglePause();

  manager().restartGame();
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  EXPECT_EQ(XPSettings::CurrentLevelToLoad, "Game");
  frames(5);
  ASSERT_EQ(world->activeScene().name(), "LoaderStart");
  EXPECT_FALSE(oldHud) << "the old display went with its scene";
  EXPECT_FALSE(oldCam);
  seconds(2.2);
  ASSERT_EQ(world->activeScene().name(), "Game");
  frame();

  ASSERT_TRUE(XPGameManager::instance);
  EXPECT_TRUE(manager().isPlaying);
  EXPECT_EQ(manager().score, 0);
  ASSERT_TRUE(XPUIMan::instance);
  EXPECT_EQ(&hud().gameObject().scene(), &world->activeScene());
  EXPECT_EQ(textOf("Score"), "SCORE: ");
  EXPECT_TRUE(object("InGameUI").activeSelf());
  EXPECT_FALSE(object("GameOverEffects").activeSelf());

  ASSERT_TRUE(XPCamManager::instance);
  EXPECT_EQ(&cam().gameObject().scene(), &world->activeScene());
  GameObject& rider = object("Rider");
  rider.transform().setPosition({12, 0, 3});
  frame();
  const Vec3 camera = manager().mainCam->transform().position();
  EXPECT_NEAR(camera.x, 12.0f, 1e-4f);
  EXPECT_NEAR(camera.y, 2.0f, 1e-4f);
  EXPECT_NEAR(camera.z, -3.0f, 1e-4f);
  cam().ChangeCamFOV(true);
  frames(61);
  EXPECT_FLOAT_EQ(manager().mainCam->fieldOfView, 30.0f) << "zooms drive the new scene's camera";
}

}  // namespace
}  // namespace hp::test
