/*
 * Pins down the frame-by-frame reading of keys, mouse buttons, the pointer and touches. Press,
 * release and touch calls queue a change, the next frame() applies it, and readings then hold
 * until the following frame. Tests therefore alternate calls and frames and compare held, down and
 * up together. The last test needs no world and checks key names against their codes.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "tests/support/world_fixture.h"

namespace hp {
namespace {

using test::WorldTest;

// The three answers are compared as one value, so a test also notices a flag that should have
// stayed off.
struct KeyReading {
  bool held, down, up;
  bool operator==(const KeyReading&) const = default;
};

// The order of the calls has to match the struct's fields: held, down, up.
KeyReading readKey(KeyCode key) { return {Input::getKey(key), Input::getKeyDown(key), Input::getKeyUp(key)}; }
KeyReading readMouse() { return {Input::getMouseButton(0), Input::getMouseButtonDown(0), Input::getMouseButtonUp(0)}; }

class InputStateTest : public WorldTest {};

TEST_F(InputStateTest, KeyGoesDownIsHeldThenGoesUpOnTheFramesAfterTheCalls) {
  Input::pressKey(KeyCode::W);
  EXPECT_EQ(readKey(KeyCode::W), (KeyReading{false, false, false})) << "nothing changes before the next frame";
  frame();
  EXPECT_EQ(readKey(KeyCode::W), (KeyReading{true, true, false}));
  frame();
  EXPECT_EQ(readKey(KeyCode::W), (KeyReading{true, false, false}));
  Input::releaseKey(KeyCode::W);
  frame();
  EXPECT_EQ(readKey(KeyCode::W), (KeyReading{false, false, true}));
  frame();
  EXPECT_EQ(readKey(KeyCode::W), (KeyReading{false, false, false}));
  EXPECT_EQ(readKey(KeyCode::S), (KeyReading{false, false, false}));
}

TEST_F(InputStateTest, RepeatedPressOfAHeldKeyIsNotANewPress) {
  Input::pressKey(KeyCode::Space);
  frame();
  Input::pressKey(KeyCode::Space);  // the platform's key repeat
  frame();
  EXPECT_EQ(readKey(KeyCode::Space), (KeyReading{true, false, false}));
  // Two releases are queued for one key. After two frames everything reads false, so the second
  // must not surface as a late key-up.
  Input::releaseKey(KeyCode::Space);
  Input::releaseKey(KeyCode::Space);
  frame();
  frame();
  EXPECT_EQ(readKey(KeyCode::Space), (KeyReading{false, false, false}));
}

TEST_F(InputStateTest, TapWithinOneFrameReadsAsDownAndUpForExactlyThatFrame) {
  Input::pressKey(KeyCode::Space);
  Input::releaseKey(KeyCode::Space);
  Input::pressMouseButton(0);
  Input::releaseMouseButton(0);
  frame();
  // Held is already false at the end of the frame, while down and up are both true. Code that asks
  // about held alone would miss such a tap.
  EXPECT_EQ(readKey(KeyCode::Space), (KeyReading{false, true, true}));
  EXPECT_EQ(readMouse(), (KeyReading{false, true, true}));
  frame();
  EXPECT_EQ(readKey(KeyCode::Space), (KeyReading{false, false, false}));
  EXPECT_EQ(readMouse(), (KeyReading{false, false, false}));
}

TEST_F(InputStateTest, PrimaryMouseButtonTransitions) {
  Input::pressMouseButton(0);
  frame();
  EXPECT_EQ(readMouse(), (KeyReading{true, true, false}));
  EXPECT_FALSE(Input::getMouseButton(1));
  frame();
  EXPECT_EQ(readMouse(), (KeyReading{true, false, false}));
  Input::releaseMouseButton(0);
  frame();
  EXPECT_EQ(readMouse(), (KeyReading{false, false, true}));
}

TEST_F(InputStateTest, ComponentsSeeTheSameStateForTheWholeFrame) {
  // Notes one reading in update() and one in lateUpdate(), so each frame adds two entries, with a
  // release queued between them.
  struct Reader : Component {
    std::vector<bool> downs;
    void update() override {
      downs.push_back(Input::getKeyDown(KeyCode::Return));
      Input::releaseKey(KeyCode::Return);  // queued: must not change this frame's reading
    }
    // Enter and Return stand for the same key: the press of Return must read as down here too.
    void lateUpdate() override { downs.push_back(Input::getKeyDown(KeyCode::Enter)); }
  };
  auto& reader = make("reader").addComponent<Reader>();
  frame();  // start
  Input::pressKey(KeyCode::Return);
  frame();
  // The first pair comes from the frame before the press, the second from the frame after it. The
  // release queued by update() did not disturb the later reading.
  EXPECT_EQ(reader.downs, (std::vector<bool>{false, false, true, true}));
  // Still held, since the release from update() waits for the next frame, where it shows as
  // key-up.
  EXPECT_TRUE(Input::getKey(KeyCode::Return));
  frame();
  EXPECT_TRUE(Input::getKeyUp(KeyCode::Return));
}

TEST_F(InputStateTest, OutOfRangeMouseButtonsAndTheNoneKeyAreIgnored) {
  Input::pressMouseButton(7);
  Input::pressKey(KeyCode::None);
  frame();
  // Reading a button outside the range answers false, for numbers too high as well as negative
  // ones.
  EXPECT_FALSE(Input::getMouseButton(7));
  EXPECT_FALSE(Input::getMouseButton(-1));
  EXPECT_FALSE(Input::getKey(KeyCode::None));
}

TEST_F(InputStateTest, PointerPositionAndOverUiFlag) {
  Input::setMousePosition({100, 50});
  frame();
  EXPECT_EQ(Input::mousePosition(), Vec2(100, 50));
  Input::setPointerOverUI(true);  // the UI event system sets it during the frame; it reads at once
  EXPECT_TRUE(Input::isPointerOverUI());
}

TEST_F(InputStateTest, TouchPhasesFollowTheFinger) {
  auto& input = Input::system();
  // The finger's id is 3, but it is read at index 0: touches are listed by position, not by id.
  input.touch(3, TouchPhase::Began, {10, 10});
  frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Began);
  // No report came for this frame, so a finger that is still down turns from Began to Stationary.
  frame();
  EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Stationary);
  input.touch(3, TouchPhase::Moved, {20, 15});
  frame();
  EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Moved);
  EXPECT_EQ(Input::touches()[0].position, Vec2(20, 15));
  input.touch(3, TouchPhase::Ended, {21, 15});
  frame();
  // A lifted finger stays listed for one frame with its Ended phase, so readers can see it go; the
  // frame after that drops it.
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Ended);
  frame();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST(KeyNames, EveryKeyNameReadsBackAsItsKey) {
  for (int i = 1; i < kKeyCodeCount; ++i) {
    const auto key = static_cast<KeyCode>(i);
    EXPECT_EQ(parseKeyName(keyName(key)), key) << keyName(key);
  }
  // Names are read in any case, and "enter" is a second name for Return.
  EXPECT_EQ(parseKeyName("enter"), KeyCode::Return);
  EXPECT_EQ(parseKeyName("w"), KeyCode::W);
  EXPECT_EQ(parseKeyName("Alpha7"), KeyCode::Alpha7);
  EXPECT_EQ(parseKeyName("None"), std::nullopt);
  EXPECT_EQ(parseKeyName("F13"), std::nullopt);
  EXPECT_EQ(parseKeyName(""), std::nullopt);
}

}  // namespace
}  // namespace hp
