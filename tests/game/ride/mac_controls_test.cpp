#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_kit.h"
#include "game/gameflow/xp_game_manager.h"
#include "game/ride/mac_controls_ui.h"
#include "tests/support/log_capture.h"
#include "tests/support/world_fixture.h"

namespace hp {
namespace {

class MacControlsTest : public test::WorldTest {
 protected:
  MacControlsTest() {
    ConstructionScope scope(*world);
    game = &make("GameManager").addComponent<XPGameManager>();
    GameObject& panel = make("MacButtons");
    controls = &panel.addComponent<MacControlsUI>();
    normal = &make("Normal", &panel.transform());
    leftDown = &make("LeftDown", &panel.transform());
    GameObject& pause = make("Pause", &panel.transform());
    pause.addComponent<Button>().onClick.subscribe([this] {
      ++clicks;
      game->TogglePause();
    });
    controls->normal = normal;
    controls->leftDown = leftDown;
    controls->pauseButton = &pause.addComponent<UiKitButton>();
  }
  bool modifierShown() const { return leftDown->activeSelf() && !normal->activeSelf(); }

  XPGameManager* game = nullptr;
  MacControlsUI* controls = nullptr;
  GameObject* normal = nullptr;
  GameObject* leftDown = nullptr;
  int clicks = 0;
};

TEST_F(MacControlsTest, SpaceTapShowsTheModifierForOneFrameAndTheMouseWhileHeld) {
  frame();
  EXPECT_FALSE(modifierShown());
  Input::pressKey(KeyCode::Space);
  frame();
  EXPECT_TRUE(modifierShown());
  frame();  // still held, but no longer going down
  EXPECT_FALSE(modifierShown());
  EXPECT_TRUE(normal->activeSelf());

  Input::pressMouseButton(0);
  frames(3);
  EXPECT_TRUE(modifierShown());
  Input::releaseMouseButton(0);
  frame();
  EXPECT_FALSE(modifierShown());
}

TEST_F(MacControlsTest, HoldingEscapeThroughThePauseClicksOnce) {
  frame();
  Input::pressKey(KeyCode::Escape);
  frames(20);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(game->isPaused);
  Input::releaseKey(KeyCode::Escape);
  frame();
  Input::pressKey(KeyCode::Escape);
  frames(5);
  EXPECT_EQ(clicks, 1);  // Escape never resumes
  EXPECT_TRUE(game->isPaused);
}

}  // namespace
}  // namespace hp
