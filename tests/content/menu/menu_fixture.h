#pragma once
// The whole game's scenes on a fresh in-memory save, opened on the main menu as a returning
// player sees it, driven by clicks, keys and input timelines.
#include <memory>
#include <string>

#include "content/scenes/game_scenes.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/replay.h"
#include "engine/input/replay_player.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/ui_event_system.h"
#include "tests/content/scenes/scenes_fixture.h"

namespace hp::test {

class MenuSceneTest : public GameScenesTest {
 protected:
  /// The menu with the tutorial done and `coins` in the bank.
  void openMenu(int coins) {
    Prefs::setInt("AAA_Tutorial", 0);
    Prefs::setInt("AAA_currency", coins);
    registerScenes();
    ASSERT_TRUE(content::startGame(*world));
    ASSERT_TRUE(runUntilScene("MainMenu", 400));
    frames(20);
  }
  bool click(const std::string& name) {
    const bool clicked = world->get<UiEventSystem>().click(name);
    frames(20);
    return clicked;
  }
  void key(KeyCode code) {
    world->get<InputSystem>().pressKey(code);
    frame();
    world->get<InputSystem>().releaseKey(code);
    frames(20);
  }
  /// Plays `timeline` (the lines after the header) from the next frame on.
  void play(const std::string& timeline) {
    ReplayParseResult parsed = parseReplay("# halfpipe input v1\n" + timeline, "test.txt");
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    world->get<InputSystem>().addSource(std::make_shared<ReplayPlayer>(parsed.events));
  }
};

}  // namespace hp::test
