/*
 * Drives MacControlsUI through frames of a test world with simulated key and mouse input, and
 * checks which of its two child objects is active. The fixture builds a game manager and a panel
 * with both children. The test runs a frame after each change of input, before it reads the
 * result.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"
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
    controls->normal = normal;
    controls->leftDown = leftDown;
  }
  // Needs both halves of the swap, so a state with both objects active or both inactive counts as
  // not shown.
  bool modifierShown() const { return leftDown->activeSelf() && !normal->activeSelf(); }

  XPGameManager* game = nullptr;
  MacControlsUI* controls = nullptr;
  GameObject* normal = nullptr;
  GameObject* leftDown = nullptr;
};

TEST_F(MacControlsTest, SpaceTapShowsTheModifierForOneFrameAndTheMouseWhileHeld) {
  frame();
  EXPECT_FALSE(modifierShown());
  Input::pressKey(KeyCode::Space);
  frame();
  EXPECT_TRUE(modifierShown());
  frame();  // still held, but no longer going down
  EXPECT_FALSE(modifierShown());
  // modifierShown() is also false when both objects are hidden, so the return of the normal one
  // needs its own check.
  EXPECT_TRUE(normal->activeSelf());

  Input::pressMouseButton(0);
  frames(3);
  EXPECT_TRUE(modifierShown());
  Input::releaseMouseButton(0);
  frame();
  EXPECT_FALSE(modifierShown());
}

}  // namespace
}  // namespace hp
