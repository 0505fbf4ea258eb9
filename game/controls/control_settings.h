#pragma once
// The player's controls and comfort settings, kept in the save: what every action is bound to
// (the riding actions here, the menu actions in the engine's navigation map), hold or toggle for
// tricks, the game speed, how much the screen may move, the text size and pad rumble.
//
// One per world, read from the store when it is created and again whenever the world's store is
// replaced; every change is stored at once. A stored value the game cannot use (a binding text
// it cannot read, two actions on one key, a speed out of range) is answered with one warning and
// a safe default, and left in the store as it was until the player changes that setting.
//
// Replays ride with the settings they were recorded with: a timeline's "control" lines reach
// `applyRecorded`, which changes this run's settings without storing them.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/system.h"
#include "engine/input/action_map.h"
#include "engine/input/input.h"
#include "engine/input/navigation.h"

namespace hp {

class PrefsStore;
class World;

/// What the player does in a run. The four directions ask for the tricks (the trick table says
/// which), the grab modifier turns them into grabs; pause pauses and resumes, ride again and main
/// menu leave the run (once it is over, main menu from the pause panel too), and watch replay
/// plays the run that is over again; the boosts use the gear bought in the shop, one action for
/// each of its slots.
enum class RideAction {
  TrickUp,
  TrickLeft,
  TrickDown,
  TrickRight,
  Grab,
  Pause,
  Restart,
  MainMenu,
  WatchReplay,
  Boost1,
  Boost2,
  Boost3,
  Count
};
inline constexpr int kBoostActionCount = 3;
/// The boost action of the gear's slot `index` (0, 1, 2); nothing past the last.
std::optional<RideAction> boostAction(std::size_t index);

/// The moments of a run the riding actions act in (ActionDefinition::when): a button may serve
/// two actions that never act at the same moment (a pad's south grabs while riding and rides
/// again once the run is over).
namespace RunMoment {
inline constexpr unsigned kRiding = 1;
inline constexpr unsigned kPaused = 2;
inline constexpr unsigned kOver = 4;
}  // namespace RunMoment

inline constexpr int kRideActionCount = static_cast<int>(RideAction::Count);

/// Which of the two maps an action is in.
enum class ActionGroup { Ride, Menu };

struct ControlKeys {
  static constexpr const char* kBindPrefix = "Controls.Bind.";
  static constexpr const char* kToggleTricks = "Controls.ToggleTricks";
  static constexpr const char* kGameSpeed = "Controls.GameSpeed";
  static constexpr const char* kMotion = "Controls.Motion";
  static constexpr const char* kTextSize = "Controls.TextSize";
  static constexpr const char* kRumble = "Controls.Rumble";
};

class ControlSettings : public System {
 public:
  static constexpr int kMinGameSpeed = 50;
  static constexpr int kMaxGameSpeed = 100;
  static constexpr int kMinTextSize = 100;
  static constexpr int kMaxTextSize = 150;
  /// Motion levels, in percent.
  static constexpr int kMotionFull = 100;
  static constexpr int kMotionReduced = 50;
  static constexpr int kMotionOff = 0;

  explicit ControlSettings(World& world);
  ~ControlSettings() override;

  /// "TRICK_UP" ... "RESTART".
  static const char* id(RideAction action);
  static std::vector<ActionDefinition> rideDefinitions();
  /// Whether a stored key is one of these settings (replays that keep a run's settings ask).
  static bool isStoredKey(std::string_view key);

  const ActionMap& ride() const { return ride_; }
  const ActionMap& menu() const;
  const ActionMap& map(ActionGroup group) const { return group == ActionGroup::Ride ? ride_ : menu(); }

  bool held(RideAction action) const;
  bool pressed(RideAction action) const;
  /// Only the keyboard and mouse slots, or only the pad ones.
  bool heldOn(RideAction action, bool pad) const;
  bool pressedOn(RideAction action, bool pad) const;

  // Changes: each is stored at once and raises `changed`.
  BindOutcome bind(ActionGroup group, int action, int slot, const InputBinding& binding);
  BindOutcome clear(ActionGroup group, int action, int slot);
  /// Every action of both maps back on its defaults.
  void resetBindings();

  bool toggleTricks() const { return toggleTricks_; }
  void setToggleTricks(bool on);
  /// Percent, 50 .. 100.
  int gameSpeed() const { return gameSpeed_; }
  void setGameSpeed(int percent);
  /// The run's time scale for the speed.
  float timeScale() const { return float(gameSpeed_) / 100.0f; }
  /// Percent of the full motion, 0 .. 100.
  int motion() const { return motion_; }
  void setMotion(int percent);
  /// Percent, 100 .. 150.
  int textSize() const { return textSize_; }
  void setTextSize(int percent);
  bool rumble() const { return rumble_; }
  void setRumble(bool on);
  /// Rumbles the pads, when the setting allows it.
  void rumblePads(const Rumble& rumble) const;

  /// The names and values a timeline records ("TRICK_UP" with its slots, "ToggleTricks" 1 ...);
  /// `applyRecorded` takes them back. Unknown names or values are refused with the reason.
  std::vector<std::pair<std::string, std::string>> recordedValues() const;
  std::string applyRecorded(std::string_view name, std::string_view value);
  /// Plays with the defaults of everything, without storing (a replay that names none of them).
  void useDefaultsUnstored();
  /// True while the settings come from a replay rather than the save.
  bool replaying() const { return replaying_; }

  /// The controls screen is up: it takes the keys, the run's own keys (pause, ride again, main
  /// menu) and a menu's keys wait.
  bool screenOpen() const { return screenOpen_; }
  void setScreenOpen(bool open) { screenOpen_ = open; }

  /// Raised after any change, stored or replayed.
  Event<> changed;

  void onPhase(FramePhase phase) override;

 private:
  void load();
  void loadBindings(ActionMap& map, const char* what);
  int readPercent(const char* key, int fallback, int min, int max);
  void storeBindings(const ActionMap& map, int action);
  void storeInt(const char* key, int value);
  /// Tells a recording about a change the player made.
  void report(const std::string& name, const std::string& value);
  void apply();
  ActionMap& mutableMap(ActionGroup group);

  World& world_;
  const PrefsStore* loadedFrom_ = nullptr;
  ActionMap ride_;
  bool toggleTricks_ = false;
  int gameSpeed_ = kMaxGameSpeed;
  int motion_ = kMotionFull;
  int textSize_ = kMinTextSize;
  bool rumble_ = true;
  bool replaying_ = false;
  bool screenOpen_ = false;
};

/// The current world's controls.
ControlSettings& controls();

}  // namespace hp
