/*
 * Drives a gamepad mapper with raw button and axis reports and checks what reaches the input
 * system. Reports are handed over at once, but their effect is read after frame() has run. Tests
 * look at the resulting button state and, where repeats matter, at the list of change events as
 * well.
 */
#include "platform/input/gamepad_mapper.h"

#include <gtest/gtest.h>

#include "tests/support/world_fixture.h"

namespace hp::platform {
namespace {

class GamepadMapperTest : public test::WorldTest {
 protected:
  InputSystem& input() { return world->get<InputSystem>(); }
  std::vector<std::pair<PadButton, bool>> changes;
  void SetUp() override {
    // Records pad button events as the input system applies them, so a test can count changes that
    // the held state alone would hide.
    input().applied.subscribe([this](std::int64_t, const InputEvent& e) {
      if (e.type == InputEvent::Type::PadButton) changes.emplace_back(e.padButton, e.down);
    });
  }
  GamepadMapper pad;
};

TEST_F(GamepadMapperTest, ButtonsArriveAsPadButtonsOncePerChange) {
  pad.button(PadButton::DpadLeft, true, input());
  pad.button(PadButton::South, true, input());
  pad.button(PadButton::South, true, input());  // a repeated report is no new press
  frame();
  EXPECT_TRUE(input().getPadButton(PadButton::DpadLeft));
  EXPECT_TRUE(input().getPadButtonDown(PadButton::South));
  EXPECT_FALSE(input().getKey(KeyCode::LeftArrow)) << "a pad is no keyboard";
  EXPECT_EQ(input().lastDevice(), InputDevice::Pad);
  pad.button(PadButton::South, false, input());
  frame();
  EXPECT_TRUE(input().getPadButtonUp(PadButton::South));
  // Three changes from four reports: DpadLeft down, South down and South up.
  EXPECT_EQ(changes.size(), 3u);
}

TEST_F(GamepadMapperTest, StickLeansPressOnceAndLetGoOnlyWellBack) {
  // A lean presses once and holds until the stick is well back. The readings up to 1.0 give one
  // StickRight press, 0.45 keeps it, and only the 0.1 further down lets go. With the StickUp press
  // that makes two changes.
  for (float x : {0.2f, 0.6f, 0.8f, 1.0f, 0.45f}) pad.axis(PadAxis::LeftX, x, input());
  pad.axis(PadAxis::LeftY, -0.9f, input());  // pads report up as negative
  frame();
  EXPECT_TRUE(input().getPadButton(PadButton::StickRight))
      << "0.45 is still leaning: below the press, above the let-go";
  EXPECT_TRUE(input().getPadButton(PadButton::StickUp));
  EXPECT_EQ(changes.size(), 2u) << "jitter about the threshold is not a stream of presses";
  pad.axis(PadAxis::LeftX, 0.1f, input());
  frame();
  EXPECT_FALSE(input().getPadButton(PadButton::StickRight));
}

TEST_F(GamepadMapperTest, TriggersPulledPastTheThresholdAreHeld) {
  // Triggers are analogue axes, yet they end up as buttons that are held or not.
  pad.axis(PadAxis::RightTrigger, 0.9f, input());
  frame();
  EXPECT_TRUE(input().getPadButton(PadButton::RightTrigger));
  pad.axis(PadAxis::RightTrigger, 0.0f, input());
  frame();
  EXPECT_FALSE(input().getPadButton(PadButton::RightTrigger));
}

TEST_F(GamepadMapperTest, UnpluggedPadReleasesEverythingItHeld) {
  pad.button(PadButton::DpadUp, true, input());
  pad.axis(PadAxis::LeftX, -1.0f, input());
  frame();
  // No further reports come from an unplugged pad, so the mapper itself must send the releases,
  // both for real buttons and for stick directions it turned into buttons.
  pad.releaseAll(input());
  frame();
  EXPECT_FALSE(input().getPadButton(PadButton::DpadUp));
  EXPECT_FALSE(input().getPadButton(PadButton::StickLeft));
}

}  // namespace
}  // namespace hp::platform
