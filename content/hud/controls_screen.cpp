/*
 * Builds the controls screen and runs the wait for a new key. Pressing a slot starts a capture,
 * update() polls the devices from the next frame on, and a press, a refusal or the time limit ends
 * it. An accepted press goes through offer() to the shared settings, which decide whether it may
 * be bound. The screen keeps no copy of a setting: its labels are bound to functions that read the
 * settings, so buttons and sliders only change a value and the text follows.
 */
#include "content/hud/controls_screen.h"

#include <cmath>

#include "content/hud/binding_hint.h"
#include "content/hud/ui_pieces.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/focus_navigator.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/ride/trick.h"
#include "game/ride/trick_input.h"

namespace hp::content {

namespace {

using namespace ui;

// Holds the screen built last, so panels can open it without a pointer of their own. Building
// another screen replaces it.
Ref<ControlsScreen>& openable() {
  static Ref<ControlsScreen> screen;
  return screen;
}

const ActionMap& mapOf(ActionGroup group) { return controls().map(group); }

/// The tricks a direction asks for: "Flip / No footer".
std::string directionLabel(TrickKey key) {
  // One direction can ask for two tricks, one alone and one with the grab modifier. Rows for other
  // keys are skipped, and the plain name goes first.
  std::string plain, grab;
  for (const TrickRow& row : trickTable()) {
    if (row.key != key) continue;
    std::string name(row.displayName);
    for (std::size_t i = 1; i < name.size(); ++i) {
      // Lowers every letter that does not follow a space, so "NO FOOTER" becomes "No Footer". The
      // cast matters because tolower is undefined for negative char values.
      if (name[i - 1] != ' ') name[i] = char(std::tolower(static_cast<unsigned char>(name[i])));
    }
    (row.modifier ? grab : plain) = name;
  }
  return grab.empty() ? plain : plain + " / " + grab;
}

// Every value strictly between off and full reads as reduced, not just kMotionReduced itself.
std::string motionName(int percent) {
  if (percent >= ControlSettings::kMotionFull) return "FULL";
  if (percent <= ControlSettings::kMotionOff) return "OFF";
  return "REDUCED";
}

/// A labelled slider, 50..100 or 100..150 in steps of ten.
Slider& percentSlider(Scene& scene, Transform& parent, const std::string& name, Vec2 position, float min, float max) {
  GameObject& bar = box(scene, name, parent, {0, 0}, {0, 0}, position, {300, 30});
  paint(bar, 0x0b1420, 1, 15);
  auto& slider = bar.addComponent<Slider>();
  slider.setMinValue(min);
  slider.setMaxValue(max);
  // Whole numbers still let a drag stop at 87; the steps of ten come from keyStep for keys and
  // from steppedPercent() for drags.
  slider.setWholeNumbers(true);
  slider.keyStep = 10;
  GameObject& fillObject = fill(scene, name + "Fill", bar.transform());
  // The fill lies over the bar, so it must not catch the pointer, or presses on the filled part
  // would miss the slider.
  paint(fillObject, colors::kAccent, 1, 15).raycastTarget = false;
  slider.fillRect = fillObject.getComponent<RectTransform>();
  return slider;
}

// Rounds to the nearest ten, halves upwards for these positive values: 84 gives 80, while 85 and
// 87 give 90.
int steppedPercent(float value) { return int(std::lround(value / 10.0f) * 10); }

}  // namespace

std::string ControlsScreen::actionLabel(ActionGroup group, int action) {
  if (group == ActionGroup::Menu) return mapOf(group).definition(action).label;
  // Menu actions have to return before this cast: both groups number their actions as plain ints,
  // so a menu action would otherwise get a ride action's name.
  switch (RideAction(action)) {
    case RideAction::TrickUp: return directionLabel(TrickKey::Up);
    case RideAction::TrickLeft: return directionLabel(TrickKey::Left);
    case RideAction::TrickDown: return directionLabel(TrickKey::Down);
    case RideAction::TrickRight: return directionLabel(TrickKey::Right);
    case RideAction::Grab: return "Grab (with a direction)";
    case RideAction::Pause: return "Pause and resume";
    case RideAction::Restart: return "Ride again (run over)";
    case RideAction::MainMenu: return "Main menu (paused, run over)";
    case RideAction::WatchReplay: return "Watch the replay (run over)";
    case RideAction::Boost1: return "Boost: top gear card";
    case RideAction::Boost2: return "Boost: middle gear card";
    case RideAction::Boost3: return "Boost: bottom gear card";
    case RideAction::Count: break;
  }
  // Reached by ride actions without a case above, which fall back on the label in their
  // definition.
  return mapOf(group).definition(action).label;
}

std::string ControlsScreen::slotText(ActionGroup group, int action, int slot) const {
  // Turns the tab's slot 0 or 1 into an index in the binding array, where pad slots follow the
  // keyboard ones. capture() stores the same kind of index in slot_, so the waiting text shows
  // only on the tab where the capture began.
  const int shown = padTab ? kKeyboardSlots + slot : slot;
  if (capturing_ && group == group_ && action == action_ && shown == slot_)
    return padTab ? "press a button" : "press a key";
  const InputBinding& binding = mapOf(group).bindings(action)[std::size_t(shown)];
  return binding.empty() ? "\u2014" : bindingLabel(binding, Input::system().padStyle());
}

bool ControlsScreen::isOpen() const { return layer && layer->activeSelf(); }

// Does nothing until the builder has set the layer. The settings are told as well, so code
// elsewhere can know the screen is up.
void ControlsScreen::open() {
  if (!layer) return;
  layer->setActive(true);
  controls().setScreenOpen(true);
  say("Press a slot, then the new key. " + std::string(padTab ? "" : "Backspace clears a slot."));
  Debug::log("Controls screen opened");
}

void ControlsScreen::close() {
  stopCapture();
  if (layer) layer->setActive(false);
  controls().setScreenOpen(false);
}

// Repeats what close() does, for when the screen is disabled some other way; otherwise the focus
// navigator could stay suspended and the settings would still count the screen as open. Running
// both is harmless, since stopCapture() returns at once when nothing is being captured.
void ControlsScreen::onDisable() {
  stopCapture();
  controls().setScreenOpen(false);
}

void ControlsScreen::say(std::string text) {
  if (message) message->setText(std::move(text));
}

// Starting a capture while another waits moves the wait to the new slot and restarts its time.
void ControlsScreen::capture(ActionGroup group, int action, int slot) {
  capturing_ = true;
  group_ = group;
  action_ = action;
  slot_ = padTab ? kKeyboardSlots + slot : slot;
  waited_ = 0;
  // The press that chose the slot is not its new binding.
  armedFrame_ = int(gameObject().world().time().frameCount);
  // Without this, an arrow or confirm key meant as the new binding would also move the focus or
  // press a button. stopCapture() lifts it again, so every way out of a capture must go through
  // there.
  gameObject().world().get<FocusNavigator>().setSuspended(true);
  say((padTab ? "Press a pad button for " : "Press a key for ") + actionLabel(group, action) +
      (padTab ? "" : "; Backspace clears the slot"));
}

void ControlsScreen::stopCapture() {
  if (!capturing_) return;
  capturing_ = false;
  // This also runs from onDisable(), when there may be no current world or navigator left, so both
  // are looked up in ways that may give null.
  if (World* world = World::currentOrNull()) {
    if (auto* focus = world->find<FocusNavigator>()) focus->setSuspended(false);
  }
}

void ControlsScreen::offer(const InputBinding& binding) {
  if (!capturing_) return;
  const ActionGroup group = group_;
  const int action = action_, slot = slot_;
  // The capture ends before the settings answer, so a refused key ends the wait too and the slot
  // must be pressed again to retry.
  stopCapture();
  ControlSettings& settings = controls();
  // An empty binding stands for a request to clear the slot. Either call can refuse, and then the
  // settings' own message is shown.
  const BindOutcome outcome =
      binding.empty() ? settings.clear(group, action, slot) : settings.bind(group, action, slot, binding);
  if (!outcome.ok) {
    say(outcome.message);
    return;
  }
  say(actionLabel(group, action) + ": " + (binding.empty() ? std::string("slot cleared") : bindingLabel(binding)));
}

void ControlsScreen::resetKeys() {
  // A slot still waiting would otherwise take the next press and change the defaults just
  // restored.
  stopCapture();
  controls().resetBindings();
  say("Every key and button is back on its default");
}

void ControlsScreen::listenForPress() {
  const InputSystem& input = Input::system();
  const bool padSlot = isPadSlot(slot_);
  // Checked before the key loop so that Backspace clears and is never bound itself. It comes
  // before the device checks too, so it also clears a pad slot.
  if (input.getKeyDown(KeyCode::Backspace)) {
    offer({});
    return;
  }
  // Code 0 is skipped. If several keys go down in one frame, the one with the lowest code wins.
  for (int k = 1; k < kKeyCodeCount; ++k) {
    if (!input.getKeyDown(KeyCode(k))) continue;
    // A press from the wrong device ends the capture and leaves the binding alone, instead of
    // being ignored until the time runs out.
    if (padSlot) {
      stopCapture();
      say("This slot takes a pad button; unchanged");
      return;
    }
    offer(InputBinding::key(KeyCode(k)));
    return;
  }
  for (int b = 0; b < kMouseButtonCount; ++b) {
    if (!input.getMouseButtonDown(b)) continue;
    // Even the grab takes a mouse button only in its keyboard slots; its pad slots refuse it like
    // any other action.
    if (!padSlot && group_ == ActionGroup::Ride && action_ == int(RideAction::Grab)) {
      offer(InputBinding::mouse(b));
    } else {
      stopCapture();
      say("Mouse buttons go on the grab only; unchanged");
    }
    return;
  }
  // Reached only when no key or mouse button went down this frame, so those win over a pad button
  // pressed at the same moment.
  for (int p = 0; p < kPadButtonCount; ++p) {
    if (!input.getPadButtonDown(PadButton(p))) continue;
    if (!padSlot) {
      stopCapture();
      say("This slot takes a key; unchanged");
      return;
    }
    offer(InputBinding::pad(PadButton(p)));
    return;
  }
}

void ControlsScreen::update() {
  if (!capturing_) return;
  // Skips the frame in which the slot was chosen. Otherwise the Enter, click or pad button that
  // chose it would be read at once as its binding.
  if (int(gameObject().world().time().frameCount) <= armedFrame_) return;
  // Unscaled time keeps the limit running when the screen is opened over a paused game, where
  // scaled time may stand still.
  waited_ += Time::unscaledDeltaTime();
  if (waited_ > kCaptureSeconds) {
    stopCapture();
    say("No key came; unchanged");
    return;
  }
  listenForPress();
}

void openControlsScreen() {
  if (ControlsScreen* screen = openable().get()) {
    screen->open();
  } else {
    Debug::warning("No controls screen in this scene to open");
  }
}

// Callbacks hold the screen through a Ref and test it before use, since a button or label may
// still call after the screen is gone. Positions count from the top left with y downwards unless
// an anchor says otherwise.
ControlsScreen& buildControlsScreen(Scene& scene, Transform& root) {
  // A canvas of its own over everything the scene draws, so it takes the pointer first.
  GameObject& layer = scene.createObject("ControlsLayer", &root);
  layer.addComponent<RectTransform>().stretchToParent();
  layer.addComponent<Canvas>().sortOrder = 50;
  paint(layer, 0x000000, 0.6f);
  GameObject& card = box(scene, "ControlsCard", layer.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1220, 690});
  paint(card, colors::kPanel, 0.97f, 22);
  card.getComponent<RectTransform>()->shrinkToFit = true;  // 1220 units is wider than a 4:3 window
  auto& screen = card.addComponent<ControlsScreen>();
  screen.layer = &layer;
  openable() = &screen;
  const Ref<ControlsScreen> self(&screen);
  label(box(scene, "ControlsTitle", card.transform(), {0.5f, 0}, {0.5f, 0}, {0, 12}, {600, 48}), "CONTROLS", 38,
        TextAlignment::MiddleCenter, colors::kAccent, true);

  // The tabs: which two slots the table shows.
  const auto tab = [&](const char* name, const char* text, float x, bool pad) {
    Button& b = button(scene, name, card.transform(), {0, 0}, {0, 0}, {x, 62}, {190, 40}, text, colors::kButtonAlt,
                       [self, pad] {
                         // Switching tabs changes just this flag; the slot labels read it through
                         // slotText(), so no row is rebuilt.
                         if (self) self->padTab = pad;
                       });
    bindHint(*b.gameObject().getComponentInChildren<Text>(), [self, pad, text = std::string(text)] {
      return (self && self->padTab == pad ? "\u25B8 " : "") + text;  // shape, not only colour
    });
  };
  tab("ControlsKeyboardTab", "KEYBOARD", 30, false);
  tab("ControlsPadTab", "GAMEPAD", 230, true);

  // Running top of the left column. The `rows` function captures it by reference and moves it on,
  // so headings and groups must be built from top to bottom.
  float y = 108;
  const auto rows = [&](ActionGroup group) {
    const ActionMap& map = mapOf(group);
    // The table follows the action map, so a new action gets a row by itself, but each one takes
    // 28 units of the card's fixed height.
    for (int a = 0; a < map.size(); ++a) {
      const std::string id = map.definition(a).id;
      GameObject& row = box(scene, "ControlsRow_" + id, card.transform(), {0, 0}, {0, 0}, {30, y}, {680, 28});
      label(box(scene, "ControlsRow_" + id + "Name", row.transform(), {0, 0.5f}, {0, 0.5f}, {0, 0}, {300, 28}),
            ControlsScreen::actionLabel(group, a), 17, TextAlignment::MiddleLeft, colors::kText);
      for (int slot = 0; slot < 2; ++slot) {
        Button& b =
            button(scene, "ControlsSlot_" + id + "_" + std::to_string(slot + 1), row.transform(), {0, 0.5f}, {0, 0.5f},
                   {310.0f + 185.0f * float(slot), 0}, {175, 25}, "", 0x24344a, [self, group, a, slot] {
                     if (self) self->capture(group, a, slot);
                   });
        Text& text = *b.gameObject().getComponentInChildren<Text>();
        text.fontSize = 16;
        bindHint(text, [self, group, a, slot] { return self ? self->slotText(group, a, slot) : std::string(); });
      }
      y += 28;
    }
  };
  label(box(scene, "ControlsRideHeading", card.transform(), {0, 0}, {0, 0}, {30, y}, {400, 22}), "RIDING", 15,
        TextAlignment::MiddleLeft, colors::kMuted, true);
  y += 24;
  rows(ActionGroup::Ride);
  // The heading sits four units below the last row, and the 28 added next is that gap plus the
  // usual 24. With twelve riding rows, y goes from 132 to 468, the heading is at 472 and the menu
  // rows start at 496.
  label(box(scene, "ControlsMenuHeading", card.transform(), {0, 0}, {0, 0}, {30, y + 4}, {400, 22}), "MENUS AND PANELS",
        15, TextAlignment::MiddleLeft, colors::kMuted, true);
  y += 28;
  rows(ActionGroup::Menu);

  // The comfort column.
  const float x = 760;
  // Running top of the right column. A caption does not move it, while the control below adds 86,
  // so each caption must come just before its control.
  float cy = 108;
  const auto caption = [&](const std::string& name, const std::string& text) {
    label(box(scene, name, card.transform(), {0, 0}, {0, 0}, {x, cy}, {420, 26}), text, 17, TextAlignment::MiddleLeft,
          colors::kMuted, true);
  };
  // The action only changes a setting; the button's text comes from the bound function, which
  // reads that setting back.
  const auto choice = [&](const std::string& name, std::function<std::string()> text, std::function<void()> act) {
    Button& b =
        button(scene, name, card.transform(), {0, 0}, {0, 0}, {x, cy + 28}, {300, 42}, "", 0x24344a, std::move(act));
    Text& shown = *b.gameObject().getComponentInChildren<Text>();
    shown.fontSize = 20;
    bindHint(shown, std::move(text));
    cy += 86;
  };
  caption("ControlsTricksCaption", "TRICKS");
  choice(
      "ControlsTricks", [] { return std::string(controls().toggleTricks() ? "PRESS TO TOGGLE" : "HOLD"); },
      [] { controls().setToggleTricks(!controls().toggleTricks()); });

  const auto sliderRow = [&](const std::string& name, const std::string& title, float min, float max,
                             std::function<int()> get, std::function<void(int)> set) {
    caption(name + "Caption", title);
    Slider& slider = percentSlider(scene, card.transform(), name, {x, cy + 32}, min, max);
    slider.setValueWithoutNotify(float(get()));
    // Stores a value only when its rounded form differs from the setting, then moves the slider to
    // what the settings hold. A drag to 87 stores 90 and snaps to 90; at 84 with 80 stored,
    // nothing is set and the slider goes back to 80. Moving it without notifying keeps this
    // callback from calling itself.
    slider.onValueChanged.subscribe([set, get, slider = Ref<Slider>(&slider)](float value) {
      if (steppedPercent(value) != get()) set(steppedPercent(value));
      if (slider) slider->setValueWithoutNotify(float(get()));
    });
    Text& value = label(box(scene, name + "Value", card.transform(), {0, 0}, {0, 0}, {x + 315, cy + 30}, {110, 34}), "",
                        20, TextAlignment::MiddleLeft, colors::kText, true);
    // The value shown, and the slider kept in step with changes made elsewhere (the settings
    // panel, a replay).
    bindHint(value, [get, slider = Ref<Slider>(&slider)] {
      // The label's function also does this work, so the slider is corrected whenever the text is
      // refreshed. The comparison leaves a slider that already agrees untouched.
      if (slider && int(slider->value()) != get()) slider->setValueWithoutNotify(float(get()));
      return std::to_string(get()) + " %";
    });
    cy += 86;
  };
  sliderRow(
      "ControlsGameSpeed", "GAME SPEED (BELOW 100 %: ASSISTED)", float(ControlSettings::kMinGameSpeed),
      float(ControlSettings::kMaxGameSpeed), [] { return controls().gameSpeed(); },
      [](int v) { controls().setGameSpeed(v); });
  caption("ControlsMotionCaption", "MOTION (SHAKE, FLASHES, PUNCHES)");
  choice(
      "ControlsMotion", [] { return motionName(controls().motion()); },
      [] {
        const int now = controls().motion();
        // Each press goes one step down, from full to reduced to off, and then back to full. A
        // value in between that is not exactly kMotionReduced goes to off.
        controls().setMotion(now >= ControlSettings::kMotionFull ? ControlSettings::kMotionReduced
                             : now > ControlSettings::kMotionOff ? ControlSettings::kMotionOff
                                                                 : ControlSettings::kMotionFull);
      });
  sliderRow(
      "ControlsTextSize", "TEXT SIZE", float(ControlSettings::kMinTextSize), float(ControlSettings::kMaxTextSize),
      [] { return controls().textSize(); }, [](int v) { controls().setTextSize(v); });
  caption("ControlsRumbleCaption", "PAD RUMBLE");
  choice(
      "ControlsRumble", [] { return std::string(controls().rumble() ? "ON" : "OFF"); },
      [] { controls().setRumble(!controls().rumble()); });

  // The message and the two buttons close the comfort column: the table of keys runs down the
  // whole left side.
  Text& message = label(box(scene, "ControlsMessage", card.transform(), {1, 1}, {1, 1}, {-40, -86}, {420, 56}), "", 19,
                        TextAlignment::MiddleCenter, colors::kAccent, true);
  // Until this is set, say() drops its text without a word.
  screen.message = &message;
  button(scene, "ControlsResetButton", card.transform(), {1, 1}, {1, 1}, {-40, -18}, {200, 58}, "RESET KEYS",
         colors::kButtonAlt, [self] {
           if (self) self->resetKeys();
         });
  // Its right edge is 250 from the card's: the reset button's inset of 40, its width of 200 and a
  // gap of ten.
  Button& back = button(scene, "ControlsBackButton", card.transform(), {1, 1}, {1, 1}, {-250, -18}, {200, 58}, "BACK",
                        colors::kButton, [self] {
                          if (self) self->close();
                        });
  back.cancelsPanel = true;
  back.focusFirst = true;
  // Hidden last, once everything under it is built; open() shows the layer again.
  layer.setActive(false);
  return screen;
}

}  // namespace hp::content
