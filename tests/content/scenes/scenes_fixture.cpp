/*
 * Gives each scene test a world whose process-wide settings start from their reset state, and puts
 * them back afterwards. Tests call registerScenes before loading a scene, then step frames.
 */
#include "tests/content/scenes/scenes_fixture.h"

#include "engine/core/debug.h"
#include "engine/core/scene_manager.h"
#include "game/persistence/aaa_settings.h"
#include "game/persistence/configuration_director.h"
#include "game/persistence/xp_delete_prefs.h"
#include "game/persistence/xp_settings.h"

namespace hp::test {

namespace {
void resetProcessStatics() {
  ConfigurationDirector::resetCachesForTesting();
  QuorvelStudio::AAASettings::resetForTesting();
  XPSettings::resetForTesting();
  XPDeletePrefs::resetForTesting();
}
}  // namespace

GameScenesTest::GameScenesTest() {
  resetProcessStatics();
  Debug::setConsoleLevel(LogLevel::Error);
}

// The world goes first, so whatever its teardown leaves in the process-wide settings is cleared by
// the reset after it.
GameScenesTest::~GameScenesTest() {
  world.reset();
  resetProcessStatics();
  Debug::setConsoleLevel(LogLevel::Log);
}

void GameScenesTest::registerScenes(bool touch) {
  content::GameOptions options;
  options.touch = touch;
  content::registerGameScenes(*world, options);
}

bool GameScenesTest::runUntilScene(const std::string& name, int limit) {
  for (int i = 0; i < limit; ++i) {
    if (activeScene() == name) return true;
    frame();
  }
  // Looks once more, since the last frame may have brought the scene.
  return activeScene() == name;
}

std::string GameScenesTest::activeScene() const { return world->activeScene().name(); }

}  // namespace hp::test
