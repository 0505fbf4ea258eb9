// Bindings, the action map's refusals and the navigation actions.
#include "engine/input/action_map.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/input/navigation.h"
#include "tests/support/world_fixture.h"

namespace hp {
namespace {

using B = InputBinding;

// The unbound B{} must survive the round trip too, so it has a text of its own, the empty string
// being refused below.
TEST(InputBindingText, ReadsBackWhatItWritesAndRefusesTheRest) {
  for (const B& binding : {B::key(KeyCode::W), B::key(KeyCode::LeftShift), B::mouse(0), B::mouse(2),
                           B::pad(PadButton::South), B::pad(PadButton::StickLeft), B{}}) {
    const std::string text = formatBinding(binding);
    EXPECT_EQ(parseBinding(text), binding) << text;
  }
  // Covers a missing device or name, unknown names, mouse numbers on both sides of the accepted
  // range, and trailing characters after a valid number.
  for (const char* bad : {"", "W", "key:", "key:Nope", "mouse:3", "mouse:-1", "mouse:1x", "pad:Select", "joy:1"}) {
    EXPECT_EQ(parseBinding(bad), std::nullopt) << bad;
  }
}

TEST(InputBindingText, LabelsNameThePadsOwnButtons) {
  EXPECT_EQ(bindingLabel(B::pad(PadButton::South), PadStyle::Xbox), "A");
  EXPECT_EQ(bindingLabel(B::pad(PadButton::South), PadStyle::PlayStation), "\u2715");
  EXPECT_EQ(bindingLabel(B::pad(PadButton::South), PadStyle::Nintendo), "B") << "Nintendo prints B at the bottom";
  EXPECT_EQ(bindingLabel(B::pad(PadButton::LeftShoulder), PadStyle::PlayStation), "L1");
  EXPECT_EQ(bindingLabel(B::key(KeyCode::UpArrow)), "\u2191");
  EXPECT_EQ(bindingLabel(B::mouse(0)), "MOUSE");
}

// Each action has four slots: 0 and 1 take a key or mouse button, 2 and 3 a pad button, and {}
// leaves a slot unbound. The tests below address actions and slots by these indices.
ActionMap twoActions() {
  return ActionMap({{"FLIP", "Flip", {B::key(KeyCode::W), B::key(KeyCode::UpArrow), B::pad(PadButton::DpadUp), {}}},
                    {"GRAB", "Grab", {B::mouse(0), {}, B::pad(PadButton::South), {}}}});
}

TEST(ActionMapBinding, AKeyAnotherActionHoldsIsRefusedByName) {
  ActionMap map = twoActions();
  const BindOutcome refused = map.bind(1, 1, B::key(KeyCode::W));
  EXPECT_FALSE(refused.ok);
  // The conflict is the index of the action that holds the key, here Flip at 0.
  EXPECT_EQ(refused.conflict, 0);
  EXPECT_EQ(refused.message, "W is already Flip; choose another");
  EXPECT_EQ(map.bindings(1)[1], B{}) << "nothing changed";

  EXPECT_TRUE(map.bind(1, 1, B::key(KeyCode::LeftShift)).ok);
  EXPECT_EQ(map.actionBoundTo(B::key(KeyCode::LeftShift)), 1);
  // W already sits in Flip's slot 0. Binding it to slot 1 succeeds but does not move or double it,
  // so slot 1 keeps the up arrow.
  EXPECT_TRUE(map.bind(0, 1, B::key(KeyCode::W)).ok) << "its own key again changes nothing";
  EXPECT_EQ(map.bindings(0)[1], B::key(KeyCode::UpArrow));
}

TEST(ActionMapBinding, SlotsTakeOnlyTheirOwnDeviceAndKeepOneBindingEach) {
  ActionMap map = twoActions();
  EXPECT_FALSE(map.bind(0, 0, B::pad(PadButton::North)).ok);
  EXPECT_FALSE(map.bind(0, 2, B::key(KeyCode::K)).ok);
  EXPECT_TRUE(map.bind(1, 0, B::key(KeyCode::Space)).ok) << "a key in place of the mouse";

  EXPECT_TRUE(map.clear(0, 0).ok) << "the arrow still flips";
  // With W gone from slot 0, the arrow is Flip's last key, and clearing it would leave the action
  // out of reach from the keyboard.
  const BindOutcome last = map.clear(0, 1);
  EXPECT_FALSE(last.ok);
  EXPECT_EQ(last.message, "Flip needs at least one key");
  // Slot 3 started empty, so slot 2 holds Flip's single pad button. Keys and pad are counted
  // separately.
  EXPECT_FALSE(map.clear(0, 2).ok) << "nor may the pad lose its last button";

  map.resetToDefaults();
  EXPECT_TRUE(map.isDefault());
}

TEST(ActionMapBinding, SlotTextsRoundTripAndBadOnesChangeNothing) {
  ActionMap map = twoActions();
  EXPECT_EQ(map.formatSlots(0), "key:W key:UpArrow pad:DpadUp -");
  EXPECT_TRUE(map.setSlots(0, "key:K - pad:North pad:StickUp").ok);
  EXPECT_EQ(map.formatSlots(0), "key:K - pad:North pad:StickUp");
  // In turn: too few slots, too many, a pad button in a key slot, a key in a pad slot, an
  // unreadable word, and the mouse button that Grab holds.
  for (const char* bad : {"key:K", "key:K - pad:North pad:StickUp -", "pad:North - - -", "key:K - key:J -",
                          "key:K nonsense - -", "mouse:0 - - -"}) {
    EXPECT_FALSE(map.setSlots(0, bad).ok) << bad;
    // The text is taken whole or not at all: a good first slot before a bad second one must not be
    // stored.
    EXPECT_EQ(map.formatSlots(0), "key:K - pad:North pad:StickUp") << bad;
  }
}

class ActionMapInput : public test::WorldTest {
 protected:
  InputSystem& input() { return world->get<InputSystem>(); }
};

TEST_F(ActionMapInput, AnActionIsHeldOnAnyOfItsBindingsAndToldApartByDevice) {
  ActionMap map = twoActions();
  input().pressPadButton(PadButton::South);
  frame();
  EXPECT_TRUE(map.held(1, input()));
  // The flag picks the device: true asks about the pad, false about keyboard and mouse.
  EXPECT_TRUE(map.pressedOn(1, true, input()));
  EXPECT_FALSE(map.heldOn(1, false, input()));
  input().releasePadButton(PadButton::South);
  input().pressMouseButton(0);
  frame();
  // South goes up and the mouse button goes down in the same frame, so the action reads as
  // released and held at once. A release on one binding counts even while another holds the
  // action.
  EXPECT_TRUE(map.released(1, input()));
  EXPECT_TRUE(map.heldOn(1, false, input()));
  // The mouse counts as the keyboard device.
  EXPECT_EQ(input().lastDevice(), InputDevice::Keyboard);
}

TEST_F(ActionMapInput, AHeldDirectionRepeatsInRealTimeEvenWhenTheGameIsPaused) {
  world->time().timeScale = 0;
  NavigationActions& nav = world->get<NavigationActions>();
  input().pressPadButton(PadButton::DpadDown);
  int fired = 0;
  // The press lands on the first of 60 frames, so the last is 59/60 s later. Repeats fall at 0.40,
  // 0.52, 0.64, 0.76 and 0.88 s; the next, at 1.00 s, comes just too late.
  for (int i = 0; i < 60; ++i) {
    frame();
    fired += nav.fired(NavCommand::Down) ? 1 : 0;
  }
  // Once on the press, then from 0.4 s on every 0.12 s of the second held.
  EXPECT_EQ(fired, 1 + 5);
  EXPECT_FALSE(nav.fired(NavCommand::Submit));
  EXPECT_EQ(nav.commandOf(B::key(KeyCode::Escape)), NavCommand::Cancel);
  EXPECT_EQ(nav.commandOf(B::pad(PadButton::East)), NavCommand::Cancel);
}

TEST_F(ActionMapInput, AnUnpluggedPadLetsGoOfEverythingItHeld) {
  int connections = 0;
  // Connecting adds one and disconnecting takes one away, so the sum must be back at 0 at the end.
  input().padConnectionChanged.subscribe([&](bool connected) { connections += connected ? 1 : -1; }, this);
  input().padConnected(PadStyle::PlayStation, "Test pad");
  input().pressPadButton(PadButton::StickUp);
  frame();
  EXPECT_EQ(input().padCount(), 1);
  EXPECT_EQ(input().padStyle(), PadStyle::PlayStation);
  EXPECT_TRUE(input().getPadButton(PadButton::StickUp));
  input().padDisconnected();
  frame();
  EXPECT_FALSE(input().getPadButton(PadButton::StickUp));
  // No release was sent by hand. Unplugging must still produce an ordinary button-up, so code
  // waiting for the release gets it.
  EXPECT_TRUE(input().getPadButtonUp(PadButton::StickUp));
  EXPECT_EQ(input().padCount(), 0);
  EXPECT_EQ(connections, 0);
  EXPECT_EQ(input().lastDevice(), InputDevice::Keyboard);
}

TEST_F(ActionMapInput, RumbleReachesThePlatformOnlyWithAPad) {
  std::vector<float> rumbles;
  input().setRumbleHandler([&](const Rumble& r) { rumbles.push_back(r.low); });
  // No pad is connected yet, so this one must not arrive; 0.8 alone is expected below.
  input().rumble({0.5f, 0.5f, 0.1f});
  input().padConnected(PadStyle::Xbox, "Test pad");
  frame();
  input().rumble({0.8f, 0.5f, 0.1f});
  EXPECT_EQ(rumbles, std::vector<float>{0.8f});
  // The handler refers to the local vector, while the input system belongs to the fixture's world
  // and outlives this function, so it is taken off here.
  input().setRumbleHandler(nullptr);
}

}  // namespace
}  // namespace hp
