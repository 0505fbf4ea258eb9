/*
 * Checks how pointer input and named commands find a UI element and which components hear about
 * it. A pointer position goes through a hit test for the topmost element, and the event then
 * reaches the object that handles it, possibly a parent. Named clicks skip the position but still
 * respect what covers the element. Input set through input() waits until frame() processes it,
 * whereas hitTest and UiKit::simulateClick act within the call. Press and release form a pair, and
 * the pressed object is remembered between them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/pointer_event.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_event_system.h"
#include "engine/ui/ui_kit.h"
#include "tests/engine/ui/ui_fixture.h"
#include "tests/support/log_capture.h"

namespace hp::test {
namespace {

class EventSystemTest : public UiTest {
 protected:
  UiEventSystem& events() { return world->get<UiEventSystem>(); }

  // Makes an image with a Button on it, so the pointer has a graphic to hit. The subscription
  // keeps the clicks pointer, so the counter must live as long as the button can still be clicked.
  GameObject& button(const std::string& name, Vec2 topLeft, Vec2 size, int* clicks, GameObject* parent = nullptr) {
    GameObject& object = imageBox(name, topLeft, size, parent);
    object.addComponent<Button>().onClick.subscribe([clicks] { ++*clicks; });
    return object;
  }
};

TEST_F(EventSystemTest, HitTestPicksTheTopmostElementInDrawOrder) {
  int a = 0, b = 0, c = 0;
  GameObject& back = button("Back", {0, 0}, {400, 400}, &a);
  GameObject& front = button("Front", {100, 100}, {100, 100}, &b);
  // A child draws over its parent, whatever the order of creation.
  GameObject& child = button("Child", {10, 10}, {20, 20}, &c, &back);

  // Front starts at 100, so {50, 50} meets Back alone, while {15, 15} lies inside the child, which
  // covers 10 to 30.
  EXPECT_EQ(&events().hitTest({50, 50})->gameObject(), &back);
  EXPECT_EQ(&events().hitTest({150, 150})->gameObject(), &front);
  EXPECT_EQ(&events().hitTest({15, 15})->gameObject(), &child);
  EXPECT_EQ(events().hitTest({500, 500}), nullptr);

  // A later canvas with a higher sort order covers the first one.
  GameObject& overlay = make("Overlay");
  overlay.addComponent<Canvas>().sortOrder = 5;
  GameObject& cover = imageBox("Cover", {0, 0}, {1280, 720}, &overlay);
  EXPECT_EQ(&events().hitTest({150, 150})->gameObject(), &cover);
  overlay.getComponent<Canvas>()->sortOrder = -1;
  // With its order below the first canvas, the full-screen cover no longer wins. No frame runs in
  // between, so the hit test reads the sort order as it is now.
  EXPECT_EQ(&events().hitTest({150, 150})->gameObject(), &front);
}

TEST_F(EventSystemTest, HitTestSkipsWhatCannotTakeThePointer) {
  // The front button sits in a panel, in front of a button behind both. Each case makes the
  // panel and its button transparent to the pointer in its own way.
  struct Case {
    const char* what;
    // A plain function pointer is enough, because the lambdas in the table capture nothing.
    void (*configure)(GameObject& panel, GameObject& front);
  };
  const Case cases[] = {
      {"non-interactable group",
       [](GameObject& p, GameObject&) { p.addComponent<CanvasGroup>().interactable = false; }},
      {"group letting raycasts through",
       [](GameObject& p, GameObject&) { p.addComponent<CanvasGroup>().blocksRaycasts = false; }},
      {"not raycast targets",
       [](GameObject& p, GameObject& f) {
         // Raycast targets and enabled graphics are set on each element by itself, so both need
         // changing. The group and the inactive panel reach the front button from its parent.
         p.getComponent<Image>()->raycastTarget = false;
         f.getComponent<Image>()->raycastTarget = false;
       }},
      {"disabled graphics",
       [](GameObject& p, GameObject& f) {
         p.getComponent<Image>()->setEnabled(false);
         f.getComponent<Image>()->setEnabled(false);
       }},
      {"inactive panel", [](GameObject& p, GameObject&) { p.setActive(false); }},
  };
  for (const Case& c : cases) {
    int backClicks = 0, frontClicks = 0;
    GameObject& back = button("Back", {0, 0}, {400, 400}, &backClicks);
    GameObject& panel = imageBox("Panel", {0, 0}, {200, 200});
    GameObject& front = button("Front", {0, 0}, {200, 200}, &frontClicks, &panel);
    // Front must win before the change, or a later hit on Back would not show that the change had
    // any effect.
    ASSERT_EQ(&events().hitTest({50, 50})->gameObject(), &front) << c.what;
    c.configure(panel, front);
    ASSERT_NE(events().hitTest({50, 50}), nullptr) << c.what;
    EXPECT_EQ(&events().hitTest({50, 50})->gameObject(), &back) << c.what;
    tap({50, 50});
    EXPECT_EQ(backClicks, 1) << c.what;
    EXPECT_EQ(frontClicks, 0) << c.what;
    // The buttons hold pointers to counters that are local to this pass, and leftovers would also
    // cover the next case. Destroying the panel takes its child Front along, and the frame
    // completes the removal.
    destroy(back);
    destroy(panel);
    frame();
  }
}

TEST_F(EventSystemTest, PointerOverUiIsReportedToInputEveryFrame) {
  imageBox("Panel", {100, 100}, {100, 100});
  pointAt({150, 150});
  frame();
  EXPECT_TRUE(Input::isPointerOverUI());
  pointAt({50, 50});
  frame();
  EXPECT_FALSE(Input::isPointerOverUI());
}

TEST_F(EventSystemTest, ClickNeedsReleaseOverThePressedObject) {
  int aClicks = 0, bClicks = 0, aReleases = 0;
  GameObject& a = button("A", {0, 0}, {100, 100}, &aClicks);
  button("B", {200, 0}, {100, 100}, &bClicks);
  a.getComponent<Button>()->onReleased.subscribe([&] { ++aReleases; });

  tap({50, 50});
  EXPECT_EQ(aClicks, 1);

  // Pressed on A, released over B: A hears the release, nobody is clicked.
  pointAt({50, 50});
  input().pressMouseButton(0);
  frame();
  pointAt({250, 50});
  input().releaseMouseButton(0);
  frame();
  EXPECT_EQ(aClicks, 1);
  EXPECT_EQ(bClicks, 0);
  // One release from the tap and one from the press that ended over B. The release goes to the
  // object that was pressed, wherever the pointer is by then.
  EXPECT_EQ(aReleases, 2);
}

// The hit test returns the label, the topmost element, but a plain text takes no presses. The
// event climbs to the nearest parent that does, and hover is reported for that button too.
TEST_F(EventSystemTest, TapOnALabelPressesTheButtonBelowIt) {
  int clicks = 0;
  GameObject& play = button("Play", {0, 0}, {200, 100}, &clicks);
  GameObject& label = box("Label", {20, 20}, {100, 20}, &play);
  label.addComponent<Text>("PLAY");
  EXPECT_EQ(&events().hitTest({30, 30})->gameObject(), &label);
  tap({30, 30});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(events().hoveredObject(), &play);
}

// Records what the toggle on its object showed when each pointer event reached it.
class ToggleWatcher : public Component {
 public:
  std::vector<std::string> seen;
  void onPointerDown(const PointerEvent&) override { note("down"); }
  void onPointerUp(const PointerEvent&) override { note("up"); }
  void onPointerClick(const PointerEvent&) override { note("click"); }

 private:
  // Reads the toggle at the moment of the event, so the text shows whether it had flipped yet. The
  // object must carry a Toggle.
  void note(const char* what) {
    seen.push_back(std::string(what) + (gameObject().getComponent<Toggle>()->isOn() ? " on" : " off"));
  }
};

TEST_F(EventSystemTest, PointerEventsReachComponentsBeforeTheToggleFlips) {
  GameObject& entry = imageBox("MusicEntry", {0, 0}, {100, 50});
  auto& toggle = entry.addComponent<Toggle>();
  // Added after the toggle: component order alone would let the toggle act first.
  auto& watcher = entry.addComponent<ToggleWatcher>();
  std::vector<bool> changes;
  toggle.onValueChanged.subscribe([&](bool on) { changes.push_back(on); });

  tap({50, 25});
  // All three events still see the old state, and the toggle is on once the tap is over. Listeners
  // can therefore rely on isOn giving the value from before the click.
  EXPECT_EQ(watcher.seen, (std::vector<std::string>{"down off", "up off", "click off"}));
  EXPECT_TRUE(toggle.isOn());

  watcher.seen.clear();
  // The simulated click sends down, up and click within the call, so the results are compared
  // without a frame. The toggle starts out on this time and ends up off.
  ASSERT_TRUE(UiKit::simulateClick("MusicEntry"));
  EXPECT_EQ(watcher.seen, (std::vector<std::string>{"down on", "up on", "click on"}));
  EXPECT_FALSE(toggle.isOn());
  EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

// The return value tells whether an object of that name was found, not whether the click did
// anything: the locked button gives true and no click. An unknown name gives false and an error in
// the log.
TEST_F(EventSystemTest, SimulatedClickByName) {
  int clicks = 0, blockedClicks = 0;
  button("MenuStartButton", {0, 0}, {100, 100}, &clicks);
  GameObject& locked = button("LockedButton", {200, 0}, {100, 100}, &blockedClicks);
  locked.getComponent<Button>()->setInteractable(false);

  EXPECT_TRUE(UiKit::simulateClick("MenuStartButton"));
  EXPECT_EQ(clicks, 1);
  // Found, but a button that is not interactable ignores the click.
  EXPECT_TRUE(UiKit::simulateClick("LockedButton"));
  EXPECT_EQ(blockedClicks, 0);

  LogCapture log;
  EXPECT_FALSE(UiKit::simulateClick("NoSuchButton"));
  EXPECT_EQ(log.count(LogLevel::Error, "NoSuchButton"), 1);

  // Replayed commands arrive through the input system at the start of a frame.
  input().sendUiCommand({UiCommand::Kind::Click, "MenuStartButton"});
  frame();
  EXPECT_EQ(clicks, 2);
}

// A named command is refused with a warning when an element drawn above covers its target. The
// backdrop blocks the menu button this way but not DialogOk, which is its own child and is drawn
// over it. The wallpaper canvas lies lower and blocks nothing.
TEST_F(EventSystemTest, NamedPressesCannotReachWhatACoverLiesOver) {
  int menuClicks = 0, dialogClicks = 0;
  GameObject& menu = button("MenuStartButton", {0, 0}, {100, 100}, &menuClicks);
  // A modal dialog: its own canvas above, a backdrop over the whole screen with its button on it.
  GameObject& dialog = make("DialogCanvas");
  dialog.addComponent<Canvas>().sortOrder = 10;
  GameObject& backdrop = imageBox("Backdrop", {0, 0}, {1280, 720}, &dialog);
  button("DialogOk", {500, 300}, {100, 50}, &dialogClicks, &backdrop);
  // Beneath the menu, a full-screen panel does not cover it.
  GameObject& under = make("UnderCanvas");
  under.addComponent<Canvas>().sortOrder = -5;
  imageBox("Wallpaper", {0, 0}, {1280, 720}, &under);

  struct Case {
    UiCommand::Kind kind;
    const char* name;
    int menuClicks;
    int dialogClicks;
    int warnings;
  };
  const Case cases[] = {
      {UiCommand::Kind::Click, "MenuStartButton", 0, 0, 1},
      {UiCommand::Kind::PointerDown, "MenuStartButton", 0, 0, 1},
      {UiCommand::Kind::Click, "DialogOk", 0, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both counters are shared by all cases, so they start again from zero.
    menuClicks = dialogClicks = 0;
    LogCapture log;
    input().sendUiCommand({c.kind, c.name});
    frame();
    EXPECT_EQ(menuClicks, c.menuClicks);
    EXPECT_EQ(dialogClicks, c.dialogClicks);
    EXPECT_EQ(log.count(LogLevel::Warning, "\"Backdrop\" lies over it"), c.warnings);
    EXPECT_EQ(log.count(LogLevel::Error, ""), 0);
    // A refused PointerDown must not leave the button held, and a full click must have let go of
    // it again.
    EXPECT_EQ(events().pressedObject(), nullptr);
  }

  // A press made before the dialog came up is let go of when released, but clicks nothing.
  dialog.setActive(false);
  input().sendUiCommand({UiCommand::Kind::PointerDown, "MenuStartButton"});
  frame();
  EXPECT_EQ(events().pressedObject(), &menu);
  dialog.setActive(true);
  LogCapture log;
  // The release has to clear the pressed object even though the dialog now covers it; otherwise
  // the button would stay held. The click that would normally follow is dropped with one warning.
  input().sendUiCommand({UiCommand::Kind::PointerUp, "MenuStartButton"});
  frame();
  EXPECT_EQ(events().pressedObject(), nullptr);
  EXPECT_EQ(menuClicks, 0);
  EXPECT_EQ(log.count(LogLevel::Warning, "MenuStartButton"), 1);

  // With the dialog gone, the same click goes through.
  dialog.setActive(false);
  input().sendUiCommand({UiCommand::Kind::Click, "MenuStartButton"});
  frame();
  EXPECT_EQ(menuClicks, 1);
}

TEST_F(EventSystemTest, UiKitButtonsAnnounceTheirNameOnPressAndRelease) {
  int clicks = 0;
  GameObject& trick = button("SUPERMAN", {0, 0}, {100, 100}, &clicks);
  auto& kit = trick.addComponent<UiKitButton>();
  std::vector<std::string> heard;
  kit.pointerDown.subscribe([&](const std::string& name) { heard.push_back("down " + name); });
  kit.pointerUp.subscribe([&](const std::string& name) { heard.push_back("up " + name); });

  input().sendUiCommand({UiCommand::Kind::PointerDown, "SUPERMAN"});
  frame();
  EXPECT_EQ(heard, (std::vector<std::string>{"down SUPERMAN"}));
  input().sendUiCommand({UiCommand::Kind::PointerUp, "SUPERMAN"});
  frame();
  EXPECT_EQ(heard, (std::vector<std::string>{"down SUPERMAN", "up SUPERMAN"}));
  // A named press followed by a named release on the same button counts as a click, without a
  // separate Click command.
  EXPECT_EQ(clicks, 1);

  // A pointer press with the real mouse is reported for recording.
  std::vector<std::string> reported;
  input().applied.subscribe([&](std::int64_t, const InputEvent& e) {
    // The signal also carries other kinds of input, so the raw mouse events are filtered out.
    if (e.type == InputEvent::Type::Ui) reported.push_back(std::string(toString(e.command.kind)));
  });
  tap({50, 50});
  // The tap gives two UI commands, one for the press and one for the release.
  EXPECT_EQ(reported.size(), 2u);

  trick.getComponent<Button>()->setInteractable(false);
  // Empties the names gathered so far, so that anything heard afterwards comes from the call on
  // the disabled button.
  heard.clear();
  kit.simulateClick();
  EXPECT_TRUE(heard.empty());
}

TEST_F(EventSystemTest, SliderFollowsThePointerWhileDragged) {
  GameObject& track = imageBox("Volume", {100, 100}, {200, 20});
  auto& slider = track.addComponent<Slider>();
  slider.setMaxValue(10);
  slider.setWholeNumbers(true);
  GameObject& fill = box("Fill", {0, 0}, {0, 0}, &track);
  // The slider moves this rectangle's anchor to show its value: at 10 of 10 anchorMax.x is 1.
  slider.fillRect = fill.getComponent<RectTransform>();
  std::vector<float> values;
  slider.onValueChanged.subscribe([&](float v) { values.push_back(v); });

  pointAt({150, 110});
  input().pressMouseButton(0);
  frame();
  EXPECT_FLOAT_EQ(slider.value(), 3);  // 0.25 of the way rounds to 3 (2.5 rounds up)
  // The button is still held, so the drag goes on although the pointer has left the track, which
  // ends at x = 300.
  pointAt({400, 110});                 // past the end clamps
  frame();
  EXPECT_FLOAT_EQ(slider.value(), 10);
  EXPECT_FLOAT_EQ(fill.getComponent<RectTransform>()->anchorMax.x, 1.0f);
  input().releaseMouseButton(0);
  frame();
  // One entry for each change of value; the release at the same position adds none.
  EXPECT_EQ(values, (std::vector<float>{3, 10}));

  slider.draggable = false;
  // This point is 0.05 along the track and would give a value near the bottom if the slider still
  // followed the pointer.
  tap({110, 110});
  EXPECT_FLOAT_EQ(slider.value(), 10);
}

}  // namespace
}  // namespace hp::test
