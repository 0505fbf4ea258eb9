// Keys and pads moving through a panel: what the focus reaches, where it goes, what it presses.
#include "engine/ui/focus_navigator.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "tests/engine/ui/ui_fixture.h"

namespace hp::test {
namespace {

// Adds to the UI fixture buttons that count their clicks by name, and presses of keys and pad
// buttons that include the release. A press takes two frames, one with the key down and one with
// it up, so a second press of the same key counts as a new one.
class FocusTest : public UiTest {
 protected:
  FocusNavigator& focus() { return world->get<FocusNavigator>(); }

  Button& button(const std::string& name, Vec2 topLeft, Vec2 size = {100, 40}, GameObject* parent = nullptr) {
    GameObject& object = imageBox(name, topLeft, size, parent);
    auto& pressable = object.addComponent<Button>();
    // The name is captured by copy, because the parameter is often a temporary that is gone by the
    // time a click arrives.
    pressable.onClick.subscribe([this, name] { ++clicks[name]; });
    return pressable;
  }
  // "-" stands for no focus, so tests compare plain strings and need no null check.
  std::string focused() { return focus().focused() ? focus().focused()->name() : "-"; }

  /// One press of a key, or of a pad button, each in a frame of its own.
  void key(KeyCode k) {
    input().pressKey(k);
    frame();
    input().releaseKey(k);
    frame();
  }
  void pad(PadButton b) {
    input().pressPadButton(b);
    frame();
    input().releasePadButton(b);
    frame();
  }

  // Reading with clicks["A"] adds a zero entry for A, so a check that the map is empty has to come
  // before any such read.
  std::map<std::string, int> clicks;
};

// A panel of two rows: [A] [B] over [C], and a slider below.
//   A(100,100)  B(300,100)
//   C(100,200)
TEST_F(FocusTest, ArrowsAndThePadsDpadWalkThePanelAndWrapAtItsEdges) {
  button("A", {100, 100});
  button("B", {300, 100});
  button("C", {100, 200});
  frame();
  EXPECT_EQ(focused(), "-") << "nothing shows before the player navigates";

  struct Step {
    bool usePad;
    KeyCode key;
    PadButton button;
    const char* expect;
  };
  // The steps form one walk: each starts where the last one left the focus, so moving or removing
  // a row changes what the later rows expect. Pad rows ignore the key and key rows ignore the
  // button.
  const Step steps[] = {
      {false, KeyCode::DownArrow, PadButton::South, "A"},  // the first press only brings the focus
      {false, KeyCode::RightArrow, PadButton::South, "B"},
      {false, KeyCode::DownArrow, PadButton::South, "C"},  // straight ahead beats the far side
      {true, KeyCode::None, PadButton::DpadUp, "A"},
      {true, KeyCode::None, PadButton::StickUp, "C"},  // nothing above A: round to the bottom
      {false, KeyCode::S, PadButton::South, "A"},      // W A S D move too; below C is round to A
  };
  for (const Step& s : steps) {
    s.usePad ? pad(s.button) : key(s.key);
    EXPECT_EQ(focused(), s.expect);
  }
  EXPECT_TRUE(focus().showing());
  EXPECT_TRUE(clicks.empty()) << "moving presses nothing";

  // The walk ended on A, so Return and the pad's South each press it once, which makes 2.
  key(KeyCode::Return);
  pad(PadButton::South);
  EXPECT_EQ(clicks["A"], 2);
}

// Each button but two is ruled out for a reason of its own, so a wrong name in the result tells
// which rule broke.
TEST_F(FocusTest, OnlyWhatThePointerCouldPressTakesTheFocus) {
  button("Open", {100, 100});
  button("Locked", {300, 100}).setInteractable(false);
  button("OwnKey", {500, 100}).navigable = false;
  // The button inside stays interactable itself; the group on its parent is what rules it out. Its
  // place is (100, 310) on the screen, clear of the other buttons.
  GameObject& faded = box("Faded", {0, 300}, {1280, 100});
  faded.addComponent<CanvasGroup>().interactable = false;
  button("InFadedGroup", {100, 10}, {100, 40}, &faded);
  button("Hidden", {700, 100}).gameObject().setActive(false);
  // Starts at x 1400, past the right edge of the 1280 wide screen.
  button("OffScreen", {1400, 100});
  button("Covered", {100, 500});
  // Spans y 450 to 720, which takes in Covered at 500 to 540. Creation order matters: OnTheDim is
  // made after the dim, so it lies on top and stays reachable.
  imageBox("Dialog dim", {0, 450}, {1280, 270});  // drawn later, over Covered
  button("OnTheDim", {600, 500});
  frame();

  std::vector<std::string> names;
  for (Selectable* s : focus().candidates()) names.push_back(s->gameObject().name());
  EXPECT_EQ(names, (std::vector<std::string>{"Open", "OnTheDim"}));
}

TEST_F(FocusTest, SlidersTakeLeftAndRightAndToggleFlipOnPress) {
  GameObject& sliderObject = imageBox("Speed", {100, 100}, {300, 30});
  auto& slider = sliderObject.addComponent<Slider>();
  slider.setMinValue(50);
  slider.setMaxValue(100);
  slider.setWholeNumbers(true);
  slider.keyStep = 10;
  slider.setValue(100);
  GameObject& toggleObject = imageBox("Toggle", {100, 200}, {60, 30});
  auto& toggle = toggleObject.addComponent<Toggle>();
  frame();

  key(KeyCode::DownArrow);  // focus the slider
  ASSERT_EQ(focused(), "Speed");
  // From 100, one left by key and one by pad take 10 each, giving 80; the right that follows gives
  // 90.
  key(KeyCode::LeftArrow);
  pad(PadButton::DpadLeft);
  EXPECT_EQ(slider.value(), 80.0f);
  key(KeyCode::RightArrow);
  EXPECT_EQ(slider.value(), 90.0f);
  EXPECT_EQ(focused(), "Speed") << "left and right stay on a slider";
  key(KeyCode::DownArrow);
  EXPECT_EQ(focused(), "Toggle");
  key(KeyCode::Space);
  EXPECT_TRUE(toggle.isOn());
}

TEST_F(FocusTest, BackPressesThePanelsBackButtonAndPointerUseHidesTheFocus) {
  button("Save", {100, 100});
  Button& close = button("Close", {300, 100});
  close.cancelsPanel = true;
  // Later lies below Save and was made last, yet the first press focuses it because of focusFirst.
  button("Later", {100, 200}).focusFirst = true;
  frame();
  key(KeyCode::UpArrow);
  EXPECT_EQ(focused(), "Later") << "a panel may say where the focus starts";
  // The focus is on Later here, so the click on Close comes from cancelsPanel and not from the
  // focus. East and Escape both take this way.
  pad(PadButton::East);
  EXPECT_EQ(clicks["Close"], 1);
  key(KeyCode::Escape);
  EXPECT_EQ(clicks["Close"], 2);

  // No button lies at (640, 600) and nothing is clicked: moving the pointer is enough to hide the
  // focus.
  pointAt({640, 600});
  frame();
  EXPECT_FALSE(focus().showing());
  EXPECT_EQ(focused(), "-");
}

TEST_F(FocusTest, AFocusedElementThatGoesAwayHandsTheFocusToWhatIsUpNow) {
  Button& open = button("OpenPanel", {100, 100});
  GameObject& panel = box("Panel", {0, 0}, {1280, 720});
  // Once the panel is up, this image lies over OpenPanel, which can then no longer hold the focus;
  // PanelOk is a child of the panel and is drawn above it.
  panel.addComponent<Image>();  // covers the screen
  button("PanelOk", {500, 300}, {100, 40}, &panel);
  panel.setActive(false);
  open.onClick.subscribe([&panel] { panel.setActive(true); });
  frame();
  // Down brings the focus to OpenPanel, the one button up, and Return clicks it, which activates
  // the panel. No further arrow is pressed before PanelOk is expected.
  key(KeyCode::DownArrow);
  key(KeyCode::Return);
  frame();
  EXPECT_EQ(focused(), "PanelOk") << "a pad player need not press again to find the new panel";

  // PanelOk holds the focus at this point, so without the suspension Return would count a click.
  focus().setSuspended(true);
  key(KeyCode::Return);
  EXPECT_EQ(clicks["PanelOk"], 0) << "a suspended navigation presses nothing";
}

}  // namespace
}  // namespace hp::test
