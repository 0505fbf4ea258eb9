/*
 * Builds the settings card and the kinds of row it is made of. Rows are stacked in titled
 * sections, one visible at a time, and go to the section last named by section(), so the order of
 * calls in buildSettingsPanel is the layout. Most values live outside the widgets: small binding
 * components read them through a getter each frame and pass user changes to a setter, which keeps
 * a row right when the value changes elsewhere. The tab row, section holder and dialog must be set
 * on the panel before the first section or setting is added.
 */
#include "content/menu/settings_panel.h"

#include <algorithm>
#include <cmath>

#include "content/hud/controls_screen.h"
#include "content/menu/main_menu.h"
#include "content/menu/menu_dialogs.h"
#include "content/menu/menu_ui.h"
#include "content/menu/menu_widgets.h"
#include "engine/core/debug.h"
#include "engine/core/scene.h"
#include "engine/prefs/prefs.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/controls/control_settings.h"
#include "game/frontend/xp_menu_world_manager.h"
#include "game/menukit/aaa_menu_manager.h"
#include "game/menukit/aaa_menu_settings_item.h"
#include "game/menukit/link_and_lock_widgets.h"
#include "game/persistence/audio_settings.h"
#include "game/persistence/display_settings.h"
#include "game/persistence/ghost_setting.h"
#include "game/persistence/preference_keys.h"
#include "game/persistence/xp_user_settings.h"

namespace hp::content::menu {

using namespace ui;
using QuorvelStudio::AAAMenuSettingsItem;
using QuorvelStudio::SettingsEnum;

namespace {

// A row of 660 in a card of 720 leaves 30 at each side, the x at which the tabs and sections are
// placed. Sections start at 144 and are 400 high, ending at 544; the close button begins at 640 -
// 20 - 62 = 558.
constexpr float kCardWidth = 720, kCardHeight = 640, kRowWidth = 660;

// The bindings call this every frame, so an unchanged text is left alone.
void show(Text* text, const std::string& value) {
  if (text && text->text() != value) text->setText(value);
}

/// A toggle that shows a value kept elsewhere and hands every change to its setter; it follows
/// changes made elsewhere too (F11 for fullscreen).
class SwitchBinding : public Component {
 public:
  Ref<Toggle> toggle;
  // Reads the stored value. Without it the toggle is not refreshed; without set, changes are not
  // passed on.
  std::function<bool()> get;
  std::function<void(bool)> set;

  // The stored value is shown before subscribing, so the row opens in the right state.
  void start() override {
    refresh();
    if (Toggle* t = toggle.get()) t->onValueChanged.subscribe(this, &SwitchBinding::changed);
  }
  void update() override { refresh(); }

 private:
  void changed(bool on) {
    if (set) set(on);
    // Reading back at once makes the toggle show what was really stored: if the setter did not
    // take the change, it flips back.
    refresh();
  }
  void refresh() {
    Toggle* t = toggle.get();
    if (!t || !get) return;
    const bool value = get();
    // Without notifying, as a normal set would come back through changed() and store the value
    // that was just read.
    if (t->isOn() != value) t->setIsOnWithoutNotify(value);
  }
};

/// A volume: the slider and the percentage follow the stored value; dragging or the buttons set
/// it in tenths.
class VolumeBinding : public Component {
 public:
  Ref<Slider> slider;
  Ref<Text> value;
  // Volumes run from 0 to 1; the percentage is worked out only for display.
  std::function<float()> get;
  std::function<void(float)> set;

  void start() override {
    if (Slider* s = slider.get()) s->onValueChanged.subscribe(this, &VolumeBinding::changed);
    refresh();
  }
  void update() override { refresh(); }
  // Rounds to the nearest tenth before stepping, so a dragged value returns to the grid: 0.34
  // becomes 3 tenths, then 0.4 going up or 0.2 going down. The result is clamped to 0..1, so a
  // step at either end changes nothing.
  void stepBy(int direction) {
    if (!get || !set) return;
    const float tenths = std::round(get() * 10.0f) + float(direction);
    set(std::clamp(tenths / 10.0f, 0.0f, 1.0f));
    refresh();
  }

 private:
  // A drag passes the slider's value on unrounded; only stepBy() rounds. The percentage follows at
  // the next update.
  void changed(float v) {
    if (set) set(v);
  }
  void refresh() {
    if (!get) return;
    const float v = get();
    // The small tolerance keeps float noise from moving the handle, and setting without notifying
    // avoids storing the value again.
    if (Slider* s = slider.get(); s && std::fabs(s->value() - v) > 1e-4f) s->setValueWithoutNotify(v);
    // Rounded rather than cut off: 0.296 shows as 30%, not 29%.
    show(value.get(), std::to_string(int(std::lround(v * 100.0f))) + "%");
  }
};

/// A choice's shown value, read every frame.
class ChoiceBinding : public Component {
 public:
  Ref<Text> value;
  // Returns the text to show. Polling it means the step handlers need not tell the label anything.
  std::function<std::string()> shown;
  void update() override {
    if (shown) show(value.get(), shown());
  }
};

/// "ON" on the lit pill, "OFF" on the dark one.
class ToggleCaption : public Component {
 public:
  Ref<Toggle> toggle;
  Ref<Text> caption;
  // Reads the toggle itself rather than a stored value, so it works for each kind of toggle row,
  // whatever drives it.
  void update() override {
    Toggle* t = toggle.get();
    Text* c = caption.get();
    if (!t || !c) return;
    show(c, t->isOn() ? "ON" : "OFF");
    c->color = Color::fromRgb(t->isOn() ? colors::kText : colors::kMuted);
  }
};

// Returns the pill with a working Toggle but nothing bound to it; the caller decides what it
// controls.
GameObject& switchPill(Scene& scene, Transform& parent, const std::string& name) {
  GameObject& pill = box(scene, name + "Toggle", parent, {1, 0.5f}, {1, 0.5f}, {0, 0}, {110, 48});
  paint(pill, palette::kBack, 1, 24);
  auto& toggle = pill.addComponent<Toggle>();
  GameObject& check = box(scene, name + "Check", pill.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {96, 38});
  // The check does not take the pointer, so a press on it reaches the pill, which carries the
  // Toggle.
  paint(check, palette::kBuy, 1, 19).raycastTarget = false;
  toggle.checkGraphic = check.getComponent<Image>();
  auto& caption = pill.addComponent<ToggleCaption>();
  caption.toggle = &toggle;
  caption.caption =
      &label(fill(scene, name + "State", pill.transform()), "ON", 19, TextAlignment::MiddleCenter, colors::kText, true);
  return pill;
}

// The renderer's own stored choices (see the renderer's options): anti-aliasing -1 automatic,
// 0 never, 1 wherever the camera asks; the 3-D scene's resolution 0 automatic or a share.
const std::vector<std::pair<int, const char*>>& antiAliasingChoices() {
  // The order here is the order of stepping, and the first entry is where an unknown stored value
  // starts from.
  static const std::vector<std::pair<int, const char*>> choices{{-1, "AUTO"}, {0, "OFF"}, {1, "ON"}};
  return choices;
}
const std::vector<std::pair<float, const char*>>& resolutionChoices() {
  // AUTO has to stay first: resolutionIndex() starts its search there.
  static const std::vector<std::pair<float, const char*>> choices{
      {0.0f, "AUTO"}, {1.0f, "100%"}, {0.75f, "75%"}, {0.5f, "50%"}};
  return choices;
}

// Nothing stored means -1, automatic. A stored number outside the table is returned as it is; the
// row then reads AUTO.
int storedAntiAliasing() {
  const std::string key(prefkeys::kAntiAliasing);
  return Prefs::hasKey(key) ? Prefs::getInt(key, -1) : -1;
}

// Finds the choice nearest to the stored scale, so a value set by other means still has a place in
// the list. 0.8 is 0.05 from 75% and 0.2 from 100%, so it gives index 2.
std::size_t resolutionIndex() {
  const std::string key(prefkeys::kRenderScale);
  std::optional<PrefsValue> stored = Prefs::store().value(key);
  float scale = 0;
  if (stored) {
    // The store keeps typed values, so a scale written as the integer 1 is accepted as 1.0. A
    // missing value or another type leaves 0, automatic.
    if (const auto* f = std::get_if<float>(&*stored)) scale = *f;
    if (const auto* i = std::get_if<std::int32_t>(&*stored)) scale = float(*i);
  }
  const auto& choices = resolutionChoices();
  std::size_t best = 0;
  for (std::size_t i = 0; i < choices.size(); ++i) {
    // Strictly less, so a tie keeps the earlier choice: 0.25 is as far from 0 as from 0.5 and
    // stays AUTO.
    if (std::fabs(choices[i].first - scale) < std::fabs(choices[best].first - scale)) best = i;
  }
  return best;
}

// Moves through the list and wraps at both ends. The remainder of a negative number is negative in
// C++, hence the added count: index 0, step -1 of 4 gives -1, then 3. The list must not be empty.
template <class T>
std::size_t stepped(std::size_t index, int step, const std::vector<T>& choices) {
  const int count = int(choices.size());
  return std::size_t(((int(index) + step) % count + count) % count);
}

}  // namespace

// Opens on the section that was created first.
void SettingsPanel::start() {
  if (!sections_.empty()) showSection(sections_.front().title);
}

// Finds the section with this title or creates it with its tab, and makes it the target of the
// rows added next. Asking again for an existing title is therefore the way to go back and add to
// it.
Transform& SettingsPanel::section(const std::string& title) {
  for (std::size_t i = 0; i < sections_.size(); ++i) {
    if (sections_[i].title == title) {
      current_ = i;
      return sections_[i].body->transform();
    }
  }
  Scene& scene = gameObject().scene();
  // Tabs are 128 wide and 136 apart, leaving a gap of 8; the third starts at 272.
  const float x = float(sections_.size()) * 136.0f;
  Section made;
  made.title = title;
  made.body = &box(scene, "Settings" + title, *sections, {0, 0}, {0, 0}, {0, 0}, {kRowWidth, 400});
  Ref<SettingsPanel> self = this;
  const std::string shown = title;
  Button& tab =
      kitButton(scene, "SettingsTab_" + title, *tabs, {0, 0}, {0, 0}, {x, 0}, {128, 44}, title, palette::kBack, 19);
  tab.onClick.subscribe([self, shown] {
    if (SettingsPanel* panel = self.get()) panel->showSection(shown);
  });
  made.tab = &tab.gameObject();
  // The tab lights through the row's TabHighlight, which must already be there when the section is
  // made; without it the tab works but does not change colour.
  if (auto* lit = tabs->gameObject().getComponent<TabHighlight>()) {
    lit->tabs.push_back({tab.gameObject().getComponent<Image>(), made.body});
  }
  // Tested before the push below, so the first section alone starts visible.
  made.body->setActive(sections_.empty());
  sections_.push_back(made);
  current_ = sections_.size() - 1;
  return made.body->transform();
}

// Rows added before any section was named go into a GAME section made here.
SettingsPanel::Section& SettingsPanel::current() {
  if (sections_.empty()) section("GAME");
  return sections_[current_];
}

// Compares titles exactly. One that matches no section hides them all, and shownSection() then
// returns an empty string.
void SettingsPanel::showSection(const std::string& title) {
  for (Section& s : sections_) {
    if (GameObject* body = s.body.get()) body->setActive(s.title == title);
  }
}

std::string SettingsPanel::shownSection() const {
  for (const Section& s : sections_) {
    if (s.body && s.body->activeSelf()) return s.title;
  }
  return {};
}

// Adds an empty row with its caption at the left, placed below the rows already in the current
// section; the callers put their control at the right.
GameObject& SettingsPanel::row(const std::string& name, const std::string& text) {
  Section& into = current();
  // A full section only logs a warning; the row is still built, below the space meant for it.
  if (into.rows >= kRowsPerSection) {
    Debug::warning("Settings: the " + into.title + " section is full; " + name + " runs past its bottom");
  }
  Scene& scene = gameObject().scene();
  GameObject& made =
      box(scene, name, into.body->transform(), {0, 0}, {0, 0}, {0, float(into.rows) * kRowHeight}, {kRowWidth, 50});
  label(box(scene, name + "Label", made.transform(), {0, 0.5f}, {0, 0.5f}, {0, 0}, {280, 46}), text, 23,
        TextAlignment::MiddleLeft, colors::kText, true);
  // Counted after the placing, since the count is this row's own position: the first row sits at
  // 0.
  into.rows += 1;
  return made;
}

// A bare toggle row. addSetting() and addSwitch() each attach what drives it, as must any other
// caller.
Toggle& SettingsPanel::addToggle(const std::string& name, const std::string& text) {
  GameObject& made = row(name, text);
  return *switchPill(gameObject().scene(), made.transform(), name).getComponent<Toggle>();
}

// A toggle driven by the kit's own settings item instead of a getter and setter. The question is
// optional and asks for confirmation in a dialog.
AAAMenuSettingsItem& SettingsPanel::addSetting(const std::string& name, const std::string& text, SettingsEnum setting,
                                               SettingQuestion question) {
  Toggle& toggle = addToggle(name, text);
  auto& entry = toggle.gameObject().addComponent<AAAMenuSettingsItem>();
  entry.m_Toggle = &toggle;
  entry.settings = setting;
  // The dialog and canvas are copied from the panel here, so they have to be set before a setting
  // with a question is added.
  if (question.when != SettingQuestion::When::Never) {
    entry.popUp = permissionDialog;
    entry.canvas = dialogCanvas;
    entry.popUpTextHeader = question.title;
    entry.popUpTextMain = question.message;
    // The question can be limited to one direction, so that switching the other way needs no
    // answer.
    entry.activateModalOnFalseOnly = question.when == SettingQuestion::When::SwitchingOff;
    entry.activateModalOnTrueOnly = question.when == SettingQuestion::When::SwitchingOn;
  }
  return entry;
}

// For values with their own getter and setter. Both are kept by the binding and called for as long
// as the row lives, so what they capture must last as long.
Toggle& SettingsPanel::addSwitch(const std::string& name, const std::string& text, std::function<bool()> get,
                                 std::function<void(bool)> set) {
  Toggle& toggle = addToggle(name, text);
  auto& binding = toggle.gameObject().addComponent<SwitchBinding>();
  binding.toggle = &toggle;
  binding.get = std::move(get);
  binding.set = std::move(set);
  return toggle;
}

// Laid out from the right edge: the percentage takes 70, the plus button ends at 122, the slider
// spans 132 to 328 and the minus button 340 to 384.
Slider& SettingsPanel::addVolume(const std::string& name, const std::string& text, std::function<float()> get,
                                 std::function<void(float)> set) {
  Scene& scene = gameObject().scene();
  GameObject& made = row(name, text);
  Transform& r = made.transform();
  auto& binding = made.addComponent<VolumeBinding>();
  binding.get = std::move(get);
  binding.set = std::move(set);
  binding.value = &label(box(scene, name + "Value", r, {1, 0.5f}, {1, 0.5f}, {0, 0}, {70, 44}), "", 21,
                         TextAlignment::MiddleRight, colors::kAccent, true);
  // The buttons reach the binding through a Ref and do nothing if it is gone.
  Ref<VolumeBinding> bound = &binding;
  Button& up = kitButton(scene, name + "Up", r, {1, 0.5f}, {1, 0.5f}, {-78, 0}, {44, 44}, "+", palette::kBack, 26);
  up.onClick.subscribe([bound] {
    if (VolumeBinding* b = bound.get()) b->stepBy(1);
  });
  GameObject& bar = box(scene, name + "Slider", r, {1, 0.5f}, {1, 0.5f}, {-132, 0}, {196, 16});
  paint(bar, 0x0b1420, 1, 8);
  auto& slider = bar.addComponent<Slider>();
  GameObject& fillObject = fill(scene, name + "Fill", bar.transform());
  // Neither the fill nor the handle takes the pointer, so presses and drags land on the bar that
  // carries the Slider.
  paint(fillObject, colors::kAccent, 1, 8).raycastTarget = false;
  slider.fillRect = fillObject.getComponent<RectTransform>();
  GameObject& handle = box(scene, name + "Handle", bar.transform(), {0, 0.5f}, {0.5f, 0.5f}, {0, 0}, {26, 26});
  paint(handle, 0xffffff, 1, 13).raycastTarget = false;
  slider.handleRect = handle.getComponent<RectTransform>();
  binding.slider = &slider;
  Button& down = kitButton(scene, name + "Down", r, {1, 0.5f}, {1, 0.5f}, {-340, 0}, {44, 44}, "-", palette::kBack, 26);
  down.onClick.subscribe([bound] {
    if (VolumeBinding* b = bound.get()) b->stepBy(-1);
  });
  return slider;
}

// The shown function supplies the text and step receives +1 or -1 from the arrows. Wrapping or
// limiting is up to step, which must be callable because it is invoked without a test.
Text& SettingsPanel::addChoice(const std::string& name, const std::string& text, std::function<std::string()> shown,
                               std::function<void(int)> step) {
  Scene& scene = gameObject().scene();
  GameObject& made = row(name, text);
  Transform& r = made.transform();
  auto& binding = made.addComponent<ChoiceBinding>();
  binding.shown = std::move(shown);
  // Shared by both arrows, so they call the same function object and any state it carries stays
  // common to them.
  auto stepper = std::make_shared<std::function<void(int)>>(std::move(step));
  Button& next = kitButton(scene, name + "Next", r, {1, 0.5f}, {1, 0.5f}, {0, 0}, {44, 44}, ">", palette::kBack, 28);
  next.onClick.subscribe([stepper] { (*stepper)(1); });
  binding.value = &label(box(scene, name + "Value", r, {1, 0.5f}, {1, 0.5f}, {-52, 0}, {180, 44}), "", 21,
                         TextAlignment::MiddleCenter, colors::kAccent, true);
  Button& prev = kitButton(scene, name + "Prev", r, {1, 0.5f}, {1, 0.5f}, {-240, 0}, {44, 44}, "<", palette::kBack, 28);
  prev.onClick.subscribe([stepper] { (*stepper)(-1); });
  return *binding.value;
}

Button& SettingsPanel::addButton(const std::string& name, const std::string& text, const std::string& caption,
                                 std::function<void()> onClick) {
  // The row takes the suffix so that the button itself can have the plain name.
  GameObject& made = row(name + "Row", text);
  Button& pressable = kitButton(gameObject().scene(), name, made.transform(), {1, 0.5f}, {1, 0.5f}, {0, 0}, {224, 46},
                                caption, palette::kNext, 20);
  pressable.onClick.subscribe(std::move(onClick));
  return pressable;
}

// Assembles the panel in dependency order: card and close button, then the tab row, section holder
// and dialog, and last the sections with their rows. Tabs appear in the order the sections are
// first named. parts.worldMenu must be set; without a kit the dialog canvas is empty.
SettingsPanel& buildSettingsPanel(Scene& scene, MainMenuParts& parts, Transform& root) {
  XPMenuWorldManager& worldMenu = *parts.worldMenu;
  TweenAnimation& panel = fadingPanel(scene, root, "Settings", false);
  worldMenu.playerOptions = &panel;
  GameObject& body =
      card(scene, "SettingsCard", panel.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {kCardWidth, kCardHeight});
  body.getComponent<RectTransform>()->shrinkToFit = true;
  label(box(scene, "SettingsTitle", body.transform(), {0.5f, 0}, {0.5f, 0}, {0, 16}, {600, 56}), "SETTINGS", 38,
        TextAlignment::MiddleCenter, colors::kAccent, true);
  Button& close = kitButton(scene, "SettingsCloseButton", body.transform(), {0.5f, 1}, {0.5f, 1}, {0, -20}, {240, 62},
                            "CLOSE", palette::kBack);
  Ref<XPMenuWorldManager> menu = &worldMenu;
  Ref<GameObject> closeObject = &close.gameObject();
  // Closing goes through the world menu, which is given the button's object; the panel does not
  // hide itself.
  close.onClick.subscribe([menu, closeObject] {
    if (menu && closeObject) menu->ButtonClicked(*closeObject);
  });

  auto& settings = body.addComponent<SettingsPanel>();
  GameObject& tabRow = box(scene, "SettingsTabs", body.transform(), {0, 0}, {0, 0}, {30, 80}, {kRowWidth, 44});
  // Added before any section, because section() registers each new tab with it.
  tabRow.addComponent<TabHighlight>();
  settings.tabs = &tabRow.transform();
  settings.sections =
      &box(scene, "SettingsSections", body.transform(), {0, 0}, {0, 0}, {30, 144}, {kRowWidth, 400}).transform();
  settings.dialogCanvas = parts.kit ? parts.kit->canvas : Ref<Canvas>();
  settings.permissionDialog = permissionDialogTemplate();
  parts.settings = &settings;

  settings.section("SOUND");
  settings.addSetting("MusicSetting", "MUSIC", SettingsEnum::MUSIC);
  settings.addSetting("SoundSetting", "SOUND EFFECTS", SettingsEnum::SOUND);
  settings.addVolume("MasterVolume", "MASTER VOLUME", AudioSettings::masterVolume, AudioSettings::setMasterVolume);
  settings.addVolume("MusicVolume", "MUSIC VOLUME", AudioSettings::musicVolume, AudioSettings::setMusicVolume);
  settings.addVolume("EffectsVolume", "EFFECTS VOLUME", AudioSettings::effectsVolume, AudioSettings::setEffectsVolume);

  settings.section("VIDEO");
  settings.addSetting("QualitySetting", "HIGH QUALITY", SettingsEnum::QUALITY);
  Toggle& smooth = settings.addToggle("GraphicsSetting", "60 FRAMES A SECOND");
  // This toggle has no getter or setter pair: XPUserSettings holds the toggle and receives its
  // changes.
  auto& graphics = smooth.gameObject().addComponent<XPUserSettings>();
  graphics.t = &smooth;
  smooth.onValueChanged.subscribe(&graphics, &XPUserSettings::ToggleGraphics);
  settings.addChoice(
      "AntiAliasing", "ANTI-ALIASING",
      [] {
        for (const auto& [value, text] : antiAliasingChoices()) {
          if (value == storedAntiAliasing()) return std::string(text);
        }
        // Reached when the stored number is not in the table.
        return std::string("AUTO");
      },
      [](int step) {
        const auto& choices = antiAliasingChoices();
        // An unknown stored value counts as AUTO, so a step forward from it gives OFF.
        std::size_t at = 0;
        for (std::size_t i = 0; i < choices.size(); ++i) {
          if (choices[i].first == storedAntiAliasing()) at = i;
        }
        Prefs::setInt(std::string(prefkeys::kAntiAliasing), choices[stepped(at, step, choices)].first);
      });
  settings.addChoice(
      "RenderScale", "3-D RESOLUTION", [] { return std::string(resolutionChoices()[resolutionIndex()].second); },
      [](int step) {
        const auto& choices = resolutionChoices();
        // Steps from the nearest choice, so a stored 0.8 moves forward from 75% to 50%. Going past
        // the end writes 0, automatic.
        Prefs::setFloat(std::string(prefkeys::kRenderScale), choices[stepped(resolutionIndex(), step, choices)].first);
      });
  settings.addSwitch("FullscreenSetting", "FULLSCREEN", DisplaySettings::fullscreen, DisplaySettings::setFullscreen);
  settings.addChoice(
      "WindowSize", "WINDOW SIZE",
      [] {
        // The size is read from the display settings each time, so the label also follows a change
        // made outside this row.
        const WindowSize size = DisplaySettings::currentWindowSize();
        return std::to_string(size.width) + " \u00d7 " + std::to_string(size.height);
      },
      [](int step) { DisplaySettings::setWindowSize(DisplaySettings::steppedWindowSize(step)); });

  settings.section("GAME");
  // This second call finds the section just made and returns its body, which is kept because the
  // current section moves on below.
  parts.settingsBody = &settings.section("GAME");
  settings.addSetting("TutorialSetting", "TUTORIAL NEXT RUN", SettingsEnum::TUTORIAL,
                      {SettingQuestion::When::SwitchingOn, "TUTORIAL", "Ride the tutorial again next run?"});
  settings.addSwitch("GhostSetting", "GHOST OF THE BEST RUN", ghostEnabled, setGhostEnabled);

  // Controls and comfort: hold or toggle, the speed of the game, motion, text size and rumble,
  // and the screen where every key and pad button is rebound.
  settings.section("CONTROLS");
  settings.addButton("ControlsKeysButton", "KEYS AND PAD BUTTONS", "CHANGE", [] { openControlsScreen(); });
  settings.addSwitch(
      "ToggleTricksSetting", "TOGGLE TRICKS (NO HOLDING)", [] { return controls().toggleTricks(); },
      [](bool on) { controls().setToggleTricks(on); });
  settings.addChoice(
      "GameSpeed", "GAME SPEED", [] { return std::to_string(controls().gameSpeed()) + " %"; },
      [](int step) { controls().setGameSpeed(controls().gameSpeed() + 10 * step); });
  settings.addChoice(
      "Motion", "SHAKE, FLASHES, PUNCHES",
      [] {
        // Compared by range, so a level anywhere between off and full reads as REDUCED.
        const int m = controls().motion();
        return std::string(m >= ControlSettings::kMotionFull  ? "FULL"
                           : m <= ControlSettings::kMotionOff ? "OFF"
                                                              : "REDUCED");
      },
      [](int step) {
        const int levels[] = {ControlSettings::kMotionOff, ControlSettings::kMotionReduced,
                              ControlSettings::kMotionFull};
        // A level that matches none of the three is treated as full, so a step forward from it
        // goes to off.
        int at = 2;
        for (int i = 0; i < 3; ++i) {
          if (levels[i] == controls().motion()) at = i;
        }
        controls().setMotion(levels[((at + step) % 3 + 3) % 3]);
      });
  settings.addChoice(
      "TextSize", "TEXT SIZE", [] { return std::to_string(controls().textSize()) + " %"; },
      [](int step) {
        // Wraps by hand: ten above the largest size jumps to the smallest, and ten below the
        // smallest to the largest.
        const int next = controls().textSize() + 10 * step;
        controls().setTextSize(next > ControlSettings::kMaxTextSize   ? ControlSettings::kMinTextSize
                               : next < ControlSettings::kMinTextSize ? ControlSettings::kMaxTextSize
                                                                      : next);
      });
  settings.addSwitch(
      "RumbleSetting", "PAD RUMBLE", [] { return controls().rumble(); }, [](bool on) { controls().setRumble(on); });

  settings.section("PRIVACY");
  settings.addSetting("NotificationsSetting", "NOTIFICATIONS", SettingsEnum::NOTIFICATIONS);
  settings.addSetting("TrackingSetting", "PLAY STATISTICS", SettingsEnum::TRACKING,
                      {SettingQuestion::When::SwitchingOn, "PLAY STATISTICS",
                       "Allow anonymous statistics of how you play? This build only keeps your answer; you can "
                       "switch it off here at any time."});
  // The link component has its own object under the card; the row's button only forwards the press
  // to it.
  GameObject& linkHolder = scene.createObject("PrivacyLink", &body.transform());
  auto& link = linkHolder.addComponent<AAALink>();
  Ref<AAALink> opens = &link;
  settings.addButton("PrivacyPolicyButton", "PRIVACY POLICY", "READ IT", [opens] {
    if (AAALink* l = opens.get()) l->Pressed();
  });
  return settings;
}

}  // namespace hp::content::menu
