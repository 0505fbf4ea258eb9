/*
 * Builds the trick controls in both forms, key hints on the desktop and round thumb buttons for
 * touch, then switches on the one the setup asks for. Both are made from the same trick list in
 * the same order, so one index finds a trick, its hint and its button. Those matching sets give
 * the unlock manager its records and pick the control the tutorial points at. Texts that depend on
 * a key are bound to functions, so they read the current settings instead of keeping a copy.
 */
#include "content/hud/controls_panel.h"

#include <string>

#include "content/hud/binding_hint.h"
#include "content/hud/hud_behaviours.h"
#include "content/hud/trick_controls.h"
#include "content/hud/ui_pieces.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_kit.h"
#include "game/frontend/xp_unlock_manager.h"
#include "game/ride/mac_controls_ui.h"
#include "game/ride/trick.h"

namespace hp::content {

namespace {

using namespace ui;

/// The grab modifier as the indicator names it: "MOUSE", "L-SHIFT", or the pad's button.
std::string grabName() { return firstBindingLabel(RideAction::Grab, hintsForPad()); }

/// The line over the key hints saying how to get the grabs.
std::string grabLine() {
  // The binding array holds the keyboard slots first and the pad slots after them, so index
  // kKeyboardSlots is the first pad slot.
  const bool pad = hintsForPad();
  const InputBinding first = controls().ride().bindings(int(RideAction::Grab))[pad ? kKeyboardSlots : 0];
  const std::string verb = controls().toggleTricks() ? "Press " : "Hold ";
  // Only mouse button 0 gets this wording; another binding is named by its label, as in "Hold
  // L-SHIFT for grabs".
  if (!pad && first == InputBinding::mouse(0)) return verb + "the left mouse button for grabs";
  return verb + firstBindingLabel(RideAction::Grab, pad) + " for grabs";
}

/// The desktop panel: its title, the mouse indicator and the stacked key hints.
GameObject& desktopPanel(Scene& scene, Transform& root, const std::vector<const TrickRow*>& tricks,
                         std::vector<GameObject*>& hints) {
  GameObject& desktop = box(scene, "DesktopControls", root, {0, 1}, {0, 1}, {20, -16}, {380, 330});
  paint(desktop, colors::kPanel, 0.72f, 14);
  label(box(scene, "ControlsTitle", desktop.transform(), {0, 0}, {0, 0}, {16, 8}, {200, 26}), "CONTROLS", 18,
        TextAlignment::MiddleLeft, colors::kAccent, true);
  // This box and "ModifierOn" below share one place and size, so just one of them may be active at
  // a time. The panel starts with the "on" box hidden, and MacControlsUI receives both.
  GameObject& normal = box(scene, "ModifierOff", desktop.transform(), {1, 0}, {1, 0}, {-14, 8}, {150, 26});
  paint(normal, 0xffffff, 0.12f, 6);
  bindHint(label(fill(scene, "ModifierOffText", normal.transform()), "", 15, TextAlignment::MiddleCenter,
                 colors::kMuted, true),
           [] { return grabName() + ": OFF"; });
  GameObject& leftDown = box(scene, "ModifierOn", desktop.transform(), {1, 0}, {1, 0}, {-14, 8}, {150, 26});
  paint(leftDown, 0xffc83d, 0.95f, 6);
  bindHint(
      label(fill(scene, "ModifierOnText", leftDown.transform()), "", 15, TextAlignment::MiddleCenter, 0x14202e, true),
      [] { return grabName() + (controls().toggleTricks() ? ": ON" : ": HELD"); });
  leftDown.setActive(false);

  GameObject& stack = box(scene, "ControlRows", desktop.transform(), {0, 0}, {0, 0}, {16, 44}, {360, 260});
  auto& rows = stack.addComponent<VerticalStack>();
  rows.spacing = 30;
  rows.panel = desktop.getComponent<RectTransform>();
  // Repeats the stack's own y offset in the panel, 44, which leaves ten units under the title (8 +
  // 26 = 34). Change the two together.
  rows.panelTop = 44;
  rows.panelBottom = 10;
  KeyRowLook look;
  look.growsWithText = true;
  // The hints are collected in trick order because the caller pairs them with tricks by index.
  // Each row's function keeps the trick pointer, so the trick rows must outlive the panel.
  for (const TrickRow* trick : tricks) {
    hints.push_back(&keyRow(
        scene, stack.transform(), "Hint_" + std::string(trick->identifier), {0, 0}, look,
        [trick] { return keyHint(*trick); }, std::string(trick->displayName)));
  }
  // The pause row is left out of `hints`: it has no trick, and so gets no unlock record that could
  // hide it.
  keyRow(
      scene, stack.transform(), "Hint_Pause", {0, 0}, look, [] { return actionHint(RideAction::Pause); }, "Pause");

  auto& mac = desktop.addComponent<MacControlsUI>();
  mac.normal = &normal;
  mac.leftDown = &leftDown;
  return desktop;
}

// The object's name is the bare trick identifier, without a prefix like the hints have, because
// the rider controller finds the button by it.
GameObject& touchButton(Scene& scene, Transform& parent, const TrickRow& trick) {
  const TouchSpot spot = touchSpot(trick);
  GameObject& object = box(scene, std::string(trick.identifier), parent, spot.anchor, spot.anchor, spot.position,
                           {spot.size, spot.size});
  // A corner radius of half the size turns the square box into a circle.
  paint(object, spot.primary ? 0xff7a3d : 0x2f7de1, 0.82f, spot.size / 2);
  // Held with a thumb; keys and pads ask for tricks through their own bindings.
  object.addComponent<Button>().navigable = false;
  label(fill(scene, object.name() + "Label", object.transform()), std::string(trick.displayName),
        spot.primary ? 24.f : 17.f, TextAlignment::MiddleCenter, colors::kText, true);
  return object;
}

}  // namespace

// Both panels are built whatever `setup.touch` says, since an unlock record needs a trick's hint
// and its button together.
TrickControls buildTrickControls(Scene& scene, Transform& root, const ControlsSetup& setup) {
  TrickControls out;
  const std::vector<const TrickRow*> tricks = listedTricks();
  std::vector<GameObject*> hints;
  GameObject& desktop = desktopPanel(scene, root, tricks, hints);
  out.desktop = &desktop;

  GameObject& touch = fill(scene, "TouchControls", root);
  out.touch = &touch;
  std::vector<GameObject*> buttons;
  for (const TrickRow* trick : tricks) {
    GameObject& button = touchButton(scene, touch.transform(), *trick);
    buttons.push_back(&button);
    out.buttons.push_back(&button.addComponent<UiKitButton>());
  }

  // Just above the controls it speaks of: the key hints, or the left thumb's buttons.
  GameObject& leftInfo =
      setup.touch ? backedBox(scene, "LeftButtonInfo", root, {0, 1}, {0, 1}, {40, -304}, {420, 32}, 0.72f)
                  : backedBox(scene, "LeftButtonInfo", desktop.transform(), {0, 0}, {0, 1}, {0, -6}, {420, 32}, 0.72f);
  out.leftButtonInfo = &label(leftInfo, setup.touch ? "Left thumb: grab tricks" : grabLine(), 18,
                              TextAlignment::MiddleCenter, colors::kAccent, true);
  // On the desktop the line follows a new grab binding or a switch between hold and toggle; the
  // touch wording is fixed.
  if (!setup.touch) bindHint(*out.leftButtonInfo, grabLine);
  backText(leftInfo, *out.leftButtonInfo);
  leftInfo.setActive(false);  // its backing hides with it

  for (std::size_t i = 0; i < tricks.size(); ++i) {
    const TrickRow& trick = *tricks[i];
    if (trick.id == Trick::ROTATE_VERTICAL) out.flipControl = setup.touch ? buttons[i] : hints[i];
    // Owned grabs also bring up the left-button hint.
    if (setup.unlocks && !trick.unlockKey.empty()) {
      // Tricks without an unlock key get no record, so the unlock manager is never told to hide
      // them.
      setup.unlocks->prefs.push_back({std::string(trick.unlockKey), hints[i], buttons[i], false, trick.modifier});
    }
  }
  // When the flip is not listed, the first trick's control stands in for it.
  if (!out.flipControl && !tricks.empty()) out.flipControl = setup.touch ? buttons.front() : hints.front();

  desktop.setActive(!setup.touch);
  touch.setActive(setup.touch);
  return out;
}

}  // namespace hp::content
