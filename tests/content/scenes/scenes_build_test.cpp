/*
 * Loads each listed scene by name, runs it for 90 frames, or 1.5 seconds, and fails on any error
 * or warning logged.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "game/gameflow/xp_game_manager.h"
#include "game/persistence/xp_settings.h"
#include "tests/content/scenes/scenes_fixture.h"

namespace hp::test {

namespace {

class SceneBuilds : public GameScenesTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(SceneBuilds, BuildsAndRunsWithoutErrorLines) {
  registerScenes();
  ASSERT_TRUE(world->sceneManager().loadSceneImmediately(GetParam()));
  frames(90);
  EXPECT_EQ(log.texts(LogLevel::Error), std::vector<std::string>{});
  // Each warning becomes its own failure, so one run of the test lists them all.
  for (const std::string& line : log.texts(LogLevel::Warning)) ADD_FAILURE() << "warning: " << line;
}

INSTANTIATE_TEST_SUITE_P(EveryScene, SceneBuilds,
                         ::testing::Values("BuildLevel1", "LoaderStart", "Loader", "Ads", "MainMenu"));

}  // namespace

}  // namespace hp::test
