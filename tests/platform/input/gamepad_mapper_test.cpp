#include "platform/input/gamepad_mapper.h"

#include <gtest/gtest.h>

#include "tests/support/world_fixture.h"

namespace hp::platform {
namespace {

class GamepadMapperTest : public test::WorldTest {
 protected:
  InputSystem& input() { return world->get<InputSystem>(); }
  std::vector<std::pair<KeyCode, bool>> keyChanges;
  void SetUp() override {
    input().applied.subscribe([this](std::int64_t, const InputEvent& e) {
      if (e.type == InputEvent::Type::Key) keyChanges.emplace_back(e.key, e.down);
    });
  }
  GamepadMapper pad;
};

TEST_F(GamepadMapperTest, PadButtonsPlayTheKeyboardsActions) {
  pad.button(PadButton::DpadLeft, true, input());
  pad.button(PadButton::South, true, input());
  pad.button(PadButton::Start, true, input());
  frame();
  EXPECT_TRUE(input().getKey(KeyCode::LeftArrow));
  EXPECT_TRUE(input().getMouseButton(0)) << "south button is the mouse modifier";
  EXPECT_TRUE(input().getKeyDown(KeyCode::Escape));
  // And each button as a pad's own, for the panels.
  EXPECT_TRUE(input().getKeyDown(KeyCode::PadSouth));
  EXPECT_TRUE(input().getKeyDown(KeyCode::PadStart));
  pad.button(PadButton::DpadLeft, false, input());
  pad.button(PadButton::South, false, input());
  pad.button(PadButton::East, true, input());
  pad.button(PadButton::Back, true, input());
  frame();
  EXPECT_FALSE(input().getKey(KeyCode::LeftArrow));
  EXPECT_TRUE(input().getMouseButtonUp(0));
  EXPECT_TRUE(input().getKeyUp(KeyCode::PadSouth));
  EXPECT_TRUE(input().getKeyDown(KeyCode::PadEast));
  EXPECT_TRUE(input().getKeyDown(KeyCode::PadBack));
}

TEST_F(GamepadMapperTest, StickPressesOnceAcrossTheThresholdAndReleasesOnReturn) {
  for (float x : {0.2f, 0.6f, 0.8f, 1.0f, 0.7f}) pad.axis(PadAxis::LeftX, x, input());
  pad.axis(PadAxis::LeftY, -0.9f, input());  // pads report up as negative
  frame();
  EXPECT_TRUE(input().getKey(KeyCode::RightArrow));
  EXPECT_TRUE(input().getKey(KeyCode::UpArrow));
  EXPECT_EQ(keyChanges.size(), 2u) << "stick jitter above the threshold is not a new press";
  pad.axis(PadAxis::LeftX, 0.1f, input());
  frame();
  EXPECT_FALSE(input().getKey(KeyCode::RightArrow));
}

TEST_F(GamepadMapperTest, StickAndDpadTogetherReleaseOnlyWhenBothLetGo) {
  pad.axis(PadAxis::LeftX, -1.0f, input());
  pad.button(PadButton::DpadLeft, true, input());
  pad.axis(PadAxis::LeftX, 0.0f, input());
  frame();
  EXPECT_TRUE(input().getKey(KeyCode::LeftArrow));
  pad.button(PadButton::DpadLeft, false, input());
  frame();
  EXPECT_FALSE(input().getKey(KeyCode::LeftArrow));
}

TEST_F(GamepadMapperTest, UnpluggedPadReleasesEverythingItHeld) {
  pad.button(PadButton::DpadUp, true, input());
  pad.button(PadButton::South, true, input());
  frame();
  pad.releaseAll(input());
  frame();
  EXPECT_FALSE(input().getKey(KeyCode::UpArrow));
  EXPECT_FALSE(input().getMouseButton(0));
}

}  // namespace
}  // namespace hp::platform
