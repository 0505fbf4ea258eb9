#pragma once
// A fresh world with the game's scenes registered and the process-wide settings reset, stepped
// at 60 frames per second on the in-memory preference store.
#include <string>

#include "content/scenes/game_scenes.h"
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

}  // namespace hp::test
