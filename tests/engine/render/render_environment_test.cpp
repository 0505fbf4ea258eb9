/*
 * Checks three things that rendering looks up from its surroundings: materials by name, fog
 * settings of the current scene, and the main camera. The tests go through the static accessors
 * and change the world between lookups.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/scene_render_settings.h"
#include "tests/support/log_capture.h"
#include "tests/support/world_fixture.h"

namespace hp {
namespace {

using RenderEnvironmentTest = test::WorldTest;

TEST_F(RenderEnvironmentTest, MaterialsLoadByExactNameAndAMissingOneIsAWarning) {
  Materials::add(std::make_shared<Material>("Whirlwind", Color(1, 0, 0)));
  Materials::add(std::make_shared<Material>("Whirlwind_bar", Color(0, 0, 1)));
  test::LogCapture log;
  ASSERT_NE(Materials::load("Whirlwind_bar"), nullptr);
  EXPECT_EQ(Materials::load("Whirlwind_bar")->color, Color(0, 0, 1));
  // Differs from a stored name in case alone, so this also shows that lookup does not fold case.
  EXPECT_EQ(Materials::load("whirlwind"), nullptr);
  EXPECT_EQ(log.count(LogLevel::Warning, "\"whirlwind\""), 1);
}

TEST_F(RenderEnvironmentTest, FogBelongsToTheSceneAndResetsWhenItIsUnloaded) {
  world->sceneManager().registerScene("Next", [](Scene&) {});
  SceneRenderSettings::current().fog.enabled = true;
  SceneRenderSettings::current().fog.density = 0.5f;
  world->sceneManager().loadScene("Next");
  // loadScene() is followed by a step because the old scene's settings are checked for being gone
  // after the switch.
  frame();
  EXPECT_FALSE(SceneRenderSettings::current().fog.enabled);
  EXPECT_FLOAT_EQ(SceneRenderSettings::current().fog.density, FogSettings{}.density);
}

TEST_F(RenderEnvironmentTest, MainCameraPrefersTheTaggedEnabledCamera) {
  Camera& first = make("Overlay").addComponent<Camera>();
  GameObject& tagged = make("Main Camera");
  tagged.setTag("MainCamera");
  Camera& main = tagged.addComponent<Camera>();
  EXPECT_EQ(Camera::main(), &main);
  main.setEnabled(false);
  // Falls back to the enabled camera without the tag, then to null once that one's object is
  // inactive too.
  EXPECT_EQ(Camera::main(), &first);
  first.gameObject().setActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace hp
