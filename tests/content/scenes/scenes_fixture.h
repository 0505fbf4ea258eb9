#pragma once
// A fresh world with the game's scenes registered and the process-wide settings reset, stepped
// at 60 frames per second on the in-memory preference store.
#include <string>

#include "content/scenes/game_scenes.h"
#include "engine/core/debug.h"
#include "engine/core/scene_manager.h"
#include "game/persistence/aaa_settings.h"
#include "game/persistence/configuration_director.h"
#include "game/persistence/xp_delete_prefs.h"
#include "game/persistence/xp_settings.h"
#include "tests/support/log_capture.h"
#include "tests/support/world_fixture.h"

namespace hp::test {

class GameScenesTest : public WorldTest {
 protected:
  GameScenesTest();
  ~GameScenesTest() override;

  void registerScenes(bool touch = false);
  /// Runs frames until the active scene is `name`, at most `limit` frames; false when it never
  /// came.
  bool runUntilScene(const std::string& name, int limit);
  std::string activeScene() const;

  LogCapture log;
};

inline void resetProcessStatics() {
  ConfigurationDirector::resetCachesForTesting();
  QuorvelStudio::AAASettings::resetForTesting();
  XPSettings::resetForTesting();
  XPDeletePrefs::resetForTesting();
}

inline GameScenesTest::GameScenesTest() {
  resetProcessStatics();
  Debug::setConsoleLevel(LogLevel::Error);
}

inline GameScenesTest::~GameScenesTest() {
  world.reset();
  resetProcessStatics();
  Debug::setConsoleLevel(LogLevel::Log);
}

inline void GameScenesTest::registerScenes(bool touch) {
  content::GameOptions options;
  options.touch = touch;
  content::registerGameScenes(*world, options);
}

inline bool GameScenesTest::runUntilScene(const std::string& name, int limit) {
  for (int i = 0; i < limit; ++i) {
    if (activeScene() == name) return true;
    frame();
  }
  return activeScene() == name;
}

inline std::string GameScenesTest::activeScene() const { return world->activeScene().name(); }

}  // namespace hp::test
