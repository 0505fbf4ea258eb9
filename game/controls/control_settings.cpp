/*
 * Holds the riding keys, the menu keys and the player's comfort and speed choices, and keeps them
 * in step with the open save. A change goes into memory first, then to the save, then to the input
 * system if recordings carry it, and last to the subscribers of changed. While a replay plays,
 * replaying_ stops both the storing and the reporting, so recorded controls take effect without
 * touching the save; when it ends, everything is loaded from the save again. The riding map lives
 * here, but the menu map belongs to NavigationActions and is edited in place.
 */
#include "game/controls/control_settings.h"

#include <algorithm>
#include <charconv>

#include "engine/core/comfort.h"
#include "engine/core/debug.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs.h"

namespace hp {

namespace {

// The name recordings use for this setting: recordedValues writes it and applyRecorded matches it,
// so a recording made under another name is refused.
constexpr const char* kToggleName = "ToggleTricks";
constexpr const char* kSpeedName = "GameSpeed";
constexpr const char* kMotionName = "Motion";
constexpr const char* kTextName = "TextSize";
constexpr const char* kRumbleName = "Rumble";

// The first two slots are for keys and mouse, the last two for the pad; a slot left as {} is
// empty.
BindingSlots slots(InputBinding a, InputBinding b, InputBinding c, InputBinding d) { return {a, b, c, d}; }

std::string bindKey(const ActionMap& map, int action) {
  return std::string(ControlKeys::kBindPrefix) + map.definition(action).id;
}

// The whole text must be one number: "75" gives 75, while "", " 75", "+75", "75%" and a number too
// large for int give nothing. A minus sign is accepted, so callers check the range themselves.
std::optional<int> parseInt(std::string_view text) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

// The id ends the action's key in the save and names the action in recordings. Changing one
// orphans the stored keys and makes recordings that use the old id fail.
const char* ControlSettings::id(RideAction action) {
  switch (action) {
    case RideAction::TrickUp: return "TRICK_UP";
    case RideAction::TrickLeft: return "TRICK_LEFT";
    case RideAction::TrickDown: return "TRICK_DOWN";
    case RideAction::TrickRight: return "TRICK_RIGHT";
    case RideAction::Grab: return "GRAB";
    case RideAction::Pause: return "PAUSE";
    case RideAction::Restart: return "RESTART";
    case RideAction::MainMenu: return "MAIN_MENU";
    case RideAction::WatchReplay: return "WATCH_REPLAY";
    case RideAction::Boost1: return "BOOST_1";
    case RideAction::Boost2: return "BOOST_2";
    case RideAction::Boost3: return "BOOST_3";
    case RideAction::Count: break;
  }
  return "";
}

// The entries must stand in the order of RideAction, because the map is indexed with int(action)
// everywhere. A button may serve two actions when their moments do not overlap: the pad's Start is
// Pause while riding or paused, and Restart once the run is over.
std::vector<ActionDefinition> ControlSettings::rideDefinitions() {
  using B = InputBinding;
  using K = KeyCode;
  using P = PadButton;
  using namespace RunMoment;
  // The screens name the directions after their tricks; these say what each is for.
  return {
      {id(RideAction::TrickUp), "Trick up",
       slots(B::key(K::W), B::key(K::UpArrow), B::pad(P::DpadUp), B::pad(P::StickUp)), kRiding},
      {id(RideAction::TrickLeft), "Trick left",
       slots(B::key(K::A), B::key(K::LeftArrow), B::pad(P::DpadLeft), B::pad(P::StickLeft)), kRiding},
      {id(RideAction::TrickDown), "Trick down",
       slots(B::key(K::S), B::key(K::DownArrow), B::pad(P::DpadDown), B::pad(P::StickDown)), kRiding},
      {id(RideAction::TrickRight), "Trick right",
       slots(B::key(K::D), B::key(K::RightArrow), B::pad(P::DpadRight), B::pad(P::StickRight)), kRiding},
      // A mouse is not everyone's: the grabs also sit on a key.
      {id(RideAction::Grab), "Grab", slots(B::mouse(0), B::key(K::LeftShift), B::pad(P::South), {}), kRiding},
      {id(RideAction::Pause), "Pause", slots(B::key(K::Escape), {}, B::pad(P::Start), {}), kRiding | kPaused},
      // Once a run is over a pad's start or south is the quickest way back on the ramp.
      {id(RideAction::Restart), "Ride again", slots(B::key(K::R), {}, B::pad(P::Start), B::pad(P::South)), kOver},
      {id(RideAction::MainMenu), "Main menu", slots(B::key(K::M), {}, B::pad(P::East), B::pad(P::Back)),
       kPaused | kOver},
      {id(RideAction::WatchReplay), "Watch replay", slots(B::key(K::V), {}, B::pad(P::North), {}), kOver},
      // The gear's slots, top card first, on the number keys and the buttons the thumbs and
      // fingers are not riding with.
      {id(RideAction::Boost1), "Boost 1", slots(B::key(K::Alpha1), {}, B::pad(P::LeftShoulder), {}), kRiding},
      {id(RideAction::Boost2), "Boost 2", slots(B::key(K::Alpha2), {}, B::pad(P::RightShoulder), {}), kRiding},
      {id(RideAction::Boost3), "Boost 3", slots(B::key(K::Alpha3), {}, B::pad(P::West), {}), kRiding},
  };
}

// Index 0 gives Boost1 and index 1 Boost2, which holds as long as the boosts follow one another in
// RideAction. An index past the last boost gives nothing.
std::optional<RideAction> boostAction(std::size_t index) {
  if (index >= std::size_t(kBoostActionCount)) return std::nullopt;
  return RideAction(int(RideAction::Boost1) + int(index));
}

// The 9 is the length of "Controls." and must change with it. A shorter key is no problem: substr
// then returns what there is and the comparison fails.
bool ControlSettings::isStoredKey(std::string_view key) { return key.substr(0, 9) == "Controls."; }

ControlSettings::ControlSettings(World& world) : world_(world), ride_(rideDefinitions()) {
  // Created after the input system and the navigation map, so their Input phase runs first and
  // this one sees the frame's presses already applied.
  world_.get<NavigationActions>();
  InputSystem& input = world_.get<InputSystem>();
  // The handler answers with an error text; an empty one means the value was applied.
  input.setControlHandler(
      [this](const std::string& name, const std::string& value) { return applyRecorded(name, value); });
  // Reports carry single changes only; the snapshot gives the full set of recorded controls at the
  // moment it is asked for.
  input.setControlSnapshot([this] { return recordedValues(); });
  // The trailing this is the owner tag by which the destructor unsubscribes.
  input.replayStarted.subscribe([this] { useDefaultsUnstored(); }, this);
  // A replay of a run ends while the game goes on: the settings are the save's again.
  input.replayEnded.subscribe(
      [this] {
        // Cleared before load raises changed, so a subscriber that answers by changing a setting
        // has it stored again.
        replaying_ = false;
        load();
        apply();
      },
      this);
  load();
  // A replay that was already running raised replayStarted before this object subscribed, so its
  // effect is made up for here.
  if (input.replaying()) useDefaultsUnstored();
}

ControlSettings::~ControlSettings() {
  // The callbacks capture this and must not outlive it. The lookup allows for an input system that
  // is already gone when the world is torn down.
  if (InputSystem* input = world_.find<InputSystem>()) {
    input->setControlHandler(nullptr);
    input->setControlSnapshot(nullptr);
    input->replayStarted.unsubscribeAll(this);
    input->replayEnded.unsubscribeAll(this);
  }
}

// Silent during a replay, so that playing a recording back does not report its controls as new
// changes.
void ControlSettings::report(const std::string& name, const std::string& value) {
  if (!replaying_) world_.get<InputSystem>().reportControl(name, value);
}

ControlSettings& controls() { return World::current().get<ControlSettings>(); }

const ActionMap& ControlSettings::menu() const { return world_.get<NavigationActions>().map(); }

ActionMap& ControlSettings::mutableMap(ActionGroup group) {
  return group == ActionGroup::Ride ? ride_ : world_.get<NavigationActions>().map();
}

// Compares the store's address with the one last loaded from, so an ordinary frame reads no
// settings. During a replay the check is skipped, because a load would overwrite the recorded
// controls; the load at the replay's end catches up with any new store.
void ControlSettings::onPhase(FramePhase phase) {
  // The game may open another save (a replay's, a fresh one after damage): follow it.
  if (phase == FramePhase::Input && !replaying_ && &world_.get<PrefsService>().store() != loadedFrom_) load();
}

// Each setting is taken from the store or from its fallback, so nothing of an earlier save
// survives. The changed event comes once, from apply at the end, when all the values are in.
void ControlSettings::load() {
  PrefsStore& store = world_.get<PrefsService>().store();
  loadedFrom_ = &store;
  loadBindings(ride_, "riding");
  loadBindings(mutableMap(ActionGroup::Menu), "menu");
  // On and off are stored as 1 and 0. A stored 5 is clamped to 1 with a warning and so reads as
  // on.
  toggleTricks_ = readPercent(ControlKeys::kToggleTricks, 0, 0, 1) == 1;
  gameSpeed_ = readPercent(ControlKeys::kGameSpeed, kMaxGameSpeed, kMinGameSpeed, kMaxGameSpeed);
  motion_ = readPercent(ControlKeys::kMotion, kMotionFull, kMotionOff, kMotionFull);
  textSize_ = readPercent(ControlKeys::kTextSize, kMinTextSize, kMinTextSize, kMaxTextSize);
  rumble_ = readPercent(ControlKeys::kRumble, 1, 0, 1) == 1;
  apply();
}

void ControlSettings::loadBindings(ActionMap& map, const char* what) {
  PrefsStore& store = world_.get<PrefsService>().store();
  // Actions without a stored value keep these defaults, and keys from a save loaded earlier are
  // dropped.
  map.resetToDefaults();
  // Every action is read before any is checked: a key moved from one action to another is only
  // free once the first action's new keys are in too.
  std::vector<bool> stored(std::size_t(map.size()), false);
  for (int a = 0; a < map.size(); ++a) {
    const std::string key = bindKey(map, a);
    const auto value = store.value(key);
    if (!value) continue;
    const auto* text = std::get_if<std::string>(&*value);
    // Stands as the reason when the value is of another type; for text, parseSlots is given the
    // string to fill in its own.
    std::string error = "it is not text";
    const auto parsed = text ? ActionMap::parseSlots(*text, &error) : std::nullopt;
    if (!parsed) {
      Debug::warning("Controls: the stored " + key + " cannot be used (" + error + "); " + map.definition(a).id +
                     " keeps its default keys");
      continue;
    }
    map.assign(a, *parsed);
    // Marks only actions whose stored keys were really taken over, since only those can be sent
    // back to their defaults below.
    stored[std::size_t(a)] = true;
  }
  // Two actions on one key (a save edited by hand): the later stored one goes back to its
  // defaults, until no key means two things.
  for (int round = 0; round <= map.size(); ++round) {
    const auto shared = map.firstShared();
    if (!shared) return;
    // Say TRICK_UP and TRICK_RIGHT are both stored on X and TRICK_LEFT on D. First TRICK_RIGHT
    // loses and gets its default D back. That now clashes with TRICK_LEFT, and as TRICK_RIGHT is
    // no longer marked as stored, TRICK_LEFT loses and returns to A.
    const int loser = stored[std::size_t(shared->second)] ? shared->second : shared->first;
    // Neither of the two has stored keys left to give up, so single steps cannot help and the full
    // reset below takes over.
    if (!stored[std::size_t(loser)]) break;
    Debug::warning("Controls: the stored " + bindKey(map, loser) + " shares a key with " +
                   map.definition(loser == shared->first ? shared->second : shared->first).id + "; " +
                   map.definition(loser).id + " keeps its default keys");
    map.assign(loser, map.definition(loser).defaults);
    // Each pass unmarks one action, so the loop runs out of candidates after at most one pass per
    // action.
    stored[std::size_t(loser)] = false;
  }
  if (map.firstShared()) {
    Debug::warning(std::string("Controls: the stored ") + what +
                   " keys overlap; all of them are back on their defaults");
    // The last resort also drops stored keys that clashed with nothing.
    map.resetToDefaults();
  }
}

// A missing value or one of the wrong type gives the fallback, a number out of range the nearer
// bound. The save itself is not corrected, so the warning comes back at each load until a setter
// writes the key.
int ControlSettings::readPercent(const char* key, int fallback, int min, int max) {
  PrefsStore& store = world_.get<PrefsService>().store();
  const auto value = store.value(key);
  if (!value) return fallback;
  const auto* number = std::get_if<std::int32_t>(&*value);
  if (!number) {
    Debug::warning(std::string("Controls: the stored ") + key + " is not a whole number; using " +
                   std::to_string(fallback));
    return fallback;
  }
  if (*number < min || *number > max) {
    const int clamped = std::clamp(*number, min, max);
    Debug::warning(std::string("Controls: the stored ") + key + " " + std::to_string(*number) + " is outside " +
                   std::to_string(min) + ".." + std::to_string(max) + "; using " + std::to_string(clamped));
    return clamped;
  }
  return *number;
}

void ControlSettings::apply() {
  ComfortSettings& comfort = world_.get<ComfortSettings>();
  // Percent becomes a factor here: 50 gives 0.5. Both comfort values are set before changed is
  // raised, so subscribers already read the new ones.
  comfort.motion = float(motion_) / 100.0f;
  comfort.textScale = float(textSize_) / 100.0f;
  changed.raise();
}

void ControlSettings::storeBindings(const ActionMap& map, int action) {
  // The replay check sits in the two store helpers, so no setter needs its own. A setting changed
  // during a replay therefore lasts only until the load at its end.
  if (replaying_) return;
  // Writes all slots of the action as one text, even when a single slot changed; loadBindings
  // reads it back with parseSlots.
  world_.get<PrefsService>().store().setString(bindKey(map, action), map.formatSlots(action));
}

void ControlSettings::storeInt(const char* key, int value) {
  if (replaying_) return;
  world_.get<PrefsService>().store().setInt(key, value);
}

bool ControlSettings::held(RideAction a) const { return ride_.held(int(a), world_.get<InputSystem>()); }
bool ControlSettings::pressed(RideAction a) const { return ride_.pressed(int(a), world_.get<InputSystem>()); }
bool ControlSettings::heldOn(RideAction a, bool pad) const {
  return ride_.heldOn(int(a), pad, world_.get<InputSystem>());
}
bool ControlSettings::pressedOn(RideAction a, bool pad) const {
  return ride_.pressedOn(int(a), pad, world_.get<InputSystem>());
}

BindOutcome ControlSettings::bind(ActionGroup group, int action, int slot, const InputBinding& binding) {
  ActionMap& map = mutableMap(group);
  // The map decides whether the binding is allowed. After a refusal nothing is stored, reported or
  // announced.
  const BindOutcome outcome = map.bind(action, slot, binding);
  if (!outcome.ok) {
    // A refusal may be due to an action number outside the map, so the name is looked up only
    // after a range check. Past this branch the number is valid.
    Debug::log("Controls: refused " + formatBinding(binding) + " for " +
               (action >= 0 && action < map.size() ? map.definition(action).id : std::string("?")) + ": " +
               outcome.message);
    return outcome;
  }
  Debug::log("Controls: " + map.definition(action).id + " = " + map.formatSlots(action));
  storeBindings(map, action);
  report(map.definition(action).id, map.formatSlots(action));
  changed.raise();
  return outcome;
}

BindOutcome ControlSettings::clear(ActionGroup group, int action, int slot) {
  ActionMap& map = mutableMap(group);
  const BindOutcome outcome = map.clear(action, slot);
  if (!outcome.ok) {
    // Names no action, since the number itself may be what was refused.
    Debug::log("Controls: refused to clear a slot: " + outcome.message);
    return outcome;
  }
  Debug::log("Controls: " + map.definition(action).id + " = " + map.formatSlots(action));
  storeBindings(map, action);
  report(map.definition(action).id, map.formatSlots(action));
  changed.raise();
  return outcome;
}

void ControlSettings::resetBindings() {
  for (ActionGroup group : {ActionGroup::Ride, ActionGroup::Menu}) {
    ActionMap& map = mutableMap(group);
    map.resetToDefaults();
    for (int a = 0; a < map.size(); ++a) {
      // The defaults are written out as text and the keys are not removed, so these actions stay
      // on today's defaults even if rideDefinitions later gets new ones.
      storeBindings(map, a);
      report(map.definition(a).id, map.formatSlots(a));
    }
  }
  Debug::log("Controls: every key back on its default");
  changed.raise();
}

void ControlSettings::setToggleTricks(bool on) {
  toggleTricks_ = on;
  storeInt(ControlKeys::kToggleTricks, on ? 1 : 0);
  report(kToggleName, on ? "1" : "0");
  Debug::log(std::string("Controls: tricks ") + (on ? "toggle on and off" : "are held"));
  apply();
}

void ControlSettings::setGameSpeed(int percent) {
  // Clamped before it is stored and reported: applyRecorded refuses a speed outside the range, so
  // an unclamped one would fail on playback.
  gameSpeed_ = std::clamp(percent, kMinGameSpeed, kMaxGameSpeed);
  storeInt(ControlKeys::kGameSpeed, gameSpeed_);
  report(kSpeedName, std::to_string(gameSpeed_));
  Debug::log("Controls: game speed " + std::to_string(gameSpeed_) + " %");
  apply();
}

// Not reported, and neither are text size and rumble: recordings do not carry them and
// useDefaultsUnstored leaves them alone, so a replay is shown with the comfort settings in force
// when it starts.
void ControlSettings::setMotion(int percent) {
  motion_ = std::clamp(percent, kMotionOff, kMotionFull);
  storeInt(ControlKeys::kMotion, motion_);
  Debug::log("Controls: motion " + std::to_string(motion_) + " %");
  apply();
}

void ControlSettings::setTextSize(int percent) {
  textSize_ = std::clamp(percent, kMinTextSize, kMaxTextSize);
  storeInt(ControlKeys::kTextSize, textSize_);
  Debug::log("Controls: text size " + std::to_string(textSize_) + " %");
  apply();
}

void ControlSettings::setRumble(bool on) {
  rumble_ = on;
  storeInt(ControlKeys::kRumble, on ? 1 : 0);
  Debug::log(std::string("Controls: rumble ") + (on ? "on" : "off"));
  apply();
}

void ControlSettings::rumblePads(const Rumble& rumble) const {
  // The setting is tested here at each request, so callers need not ask whether rumble is on.
  if (rumble_) world_.get<InputSystem>().rumble(rumble);
}

// Names and value texts must stay in the form applyRecorded accepts, because these pairs are what
// it is given on playback.
std::vector<std::pair<std::string, std::string>> ControlSettings::recordedValues() const {
  std::vector<std::pair<std::string, std::string>> values;
  for (int a = 0; a < ride_.size(); ++a) values.emplace_back(ride_.definition(a).id, ride_.formatSlots(a));
  for (int a = 0; a < menu().size(); ++a) values.emplace_back(menu().definition(a).id, menu().formatSlots(a));
  values.emplace_back(kToggleName, std::to_string(toggleTricks_ ? 1 : 0));
  values.emplace_back(kSpeedName, std::to_string(gameSpeed_));
  return values;
}

std::string ControlSettings::applyRecorded(std::string_view name, std::string_view value) {
  // Set before any value changes, so a subscriber of changed that calls a setter cannot write
  // recorded controls into the save. It stays set even if this value is refused.
  replaying_ = true;
  for (ActionGroup group : {ActionGroup::Ride, ActionGroup::Menu}) {
    ActionMap& map = mutableMap(group);
    // The riding map is asked first, so an id present in both maps would only ever reach the
    // riding one.
    if (const auto action = map.find(name)) {
      std::string error;
      const auto parsed = ActionMap::parseSlots(value, &error);
      // Unreadable slots leave the action's present keys in place.
      if (!parsed) return error;
      // A recording brings every action in one frame; a key moved between two of them is shared
      // for a moment on the way.
      map.assign(*action, *parsed);
      changed.raise();
      return {};
    }
  }
  // Text that is no number fails both checks below and ends in the refusal.
  const auto number = parseInt(value);
  // Recorded numbers are refused where stored ones are clamped: "2" is an error here, while
  // readPercent would turn a stored 2 into 1.
  if (name == kToggleName && number && (*number == 0 || *number == 1)) {
    toggleTricks_ = *number == 1;
    apply();
    return {};
  }
  if (name == kSpeedName && number && *number >= kMinGameSpeed && *number <= kMaxGameSpeed) {
    gameSpeed_ = *number;
    apply();
    return {};
  }
  return "no control \"" + std::string(name) + "\" takes \"" + std::string(value) + "\"";
}

// Gives a replay the same starting point whatever the player's save says; recorded values are then
// applied on top. The values match the fallbacks in load, so a control the recording does not
// mention acts as in a fresh save.
void ControlSettings::useDefaultsUnstored() {
  replaying_ = true;
  ride_.resetToDefaults();
  mutableMap(ActionGroup::Menu).resetToDefaults();
  toggleTricks_ = false;
  gameSpeed_ = kMaxGameSpeed;
  apply();
}

}  // namespace hp
