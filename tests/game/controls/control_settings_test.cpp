// The player's controls in the save: kept, refused, read back, and ridden by replays unstored.
#include "game/controls/control_settings.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/comfort.h"
#include "engine/prefs/memory_prefs_store.h"
#include "engine/prefs/pref_assignment.h"
#include "engine/prefs/prefs.h"
#include "tests/support/log_capture.h"
#include "tests/support/world_fixture.h"

namespace hp::test {
namespace {

using B = InputBinding;
// Bindings are addressed by plain int, since ride and menu actions share the same calls.
constexpr int kUp = int(RideAction::TrickUp);
constexpr int kGrab = int(RideAction::Grab);

// Keeps the store outside the world, so that a save outlives the world that wrote it and a restart
// can be played within one test. The log is captured for the whole test, and its counts add up
// until cleared.
class ControlSettingsTest : public WorldTest {
 protected:
  ControlSettingsTest() { useStore(); }
  void useStore() { world->get<PrefsService>().setStore(store); }
  /// A new world on the same save, as the next start of the game.
  ControlSettings& restart() {
    // The old world is destroyed here, so references taken from it before, such as settings or
    // input, must not be used afterwards. The store goes in before the settings are asked for, so
    // that they read this save.
    world = std::make_unique<World>(7);
    useStore();
    return world->get<ControlSettings>();
  }
  // Looked up on each call, so it still reaches the right settings after a restart.
  ControlSettings& controls() { return world->get<ControlSettings>(); }

  std::shared_ptr<MemoryPrefsStore> store = std::make_shared<MemoryPrefsStore>();
  LogCapture log;
};

TEST_F(ControlSettingsTest, ReboundKeysAndSettingsSurviveARestart) {
  EXPECT_TRUE(controls().bind(ActionGroup::Ride, kUp, 0, B::key(KeyCode::K)).ok);
  EXPECT_TRUE(controls().bind(ActionGroup::Menu, int(NavCommand::Submit), 1, B::key(KeyCode::F)).ok);
  controls().setToggleTricks(true);
  controls().setGameSpeed(70);
  controls().setMotion(ControlSettings::kMotionOff);
  controls().setTextSize(150);
  controls().setRumble(false);
  // An action is stored as a whole, all four slots in one text: only the first was rebound, the
  // other three are written with their defaults.
  EXPECT_EQ(store->getString("Controls.Bind.TRICK_UP"), "key:K key:UpArrow pad:DpadUp pad:StickUp");

  ControlSettings& again = restart();
  EXPECT_EQ(again.ride().bindings(kUp)[0], B::key(KeyCode::K));
  EXPECT_EQ(again.menu().bindings(int(NavCommand::Submit))[1], B::key(KeyCode::F));
  EXPECT_TRUE(again.toggleTricks());
  EXPECT_EQ(again.gameSpeed(), 70);
  EXPECT_FALSE(again.rumble());
  // The settings are also passed on to the engine's comfort settings in the new world: motion off
  // becomes 0, and a text size of 150 becomes a scale of 1.5.
  EXPECT_EQ(world->get<ComfortSettings>().motion, 0.0f);
  EXPECT_EQ(world->get<ComfortSettings>().textScale, 1.5f);
}

TEST_F(ControlSettingsTest, AKeyMovedBetweenTwoActionsReadsBackWhicheverOrderTheyAreRead) {
  // R leaves "ride again" for T, then the flip takes R: read in order, the flip's R would look
  // taken by the ride-again default.
  ASSERT_TRUE(controls().bind(ActionGroup::Ride, int(RideAction::Restart), 0, B::key(KeyCode::T)).ok);
  // Has to follow the bind above: while Restart still holds R, this one would be refused as a
  // duplicate.
  ASSERT_TRUE(controls().bind(ActionGroup::Ride, kUp, 0, B::key(KeyCode::R)).ok);
  ControlSettings& again = restart();
  EXPECT_EQ(again.ride().bindings(kUp)[0], B::key(KeyCode::R));
  EXPECT_EQ(again.ride().bindings(int(RideAction::Restart))[0], B::key(KeyCode::T));
  EXPECT_EQ(log.count(LogLevel::Warning, "Controls"), 0);
}

TEST_F(ControlSettingsTest, ADuplicateIsRefusedWithAClearMessageAndNothingIsStored) {
  // W is the default first key of Trick up, and an action may not take a key that another action
  // of the same group holds.
  const BindOutcome refused = controls().bind(ActionGroup::Ride, kGrab, 1, B::key(KeyCode::W));
  EXPECT_FALSE(refused.ok);
  EXPECT_EQ(refused.message, "W is already Trick up; choose another");
  EXPECT_FALSE(store->hasKey("Controls.Bind.GRAB"));
  EXPECT_TRUE(controls().bind(ActionGroup::Menu, int(NavCommand::Up), 1, B::key(KeyCode::I)).ok)
      << "menu keys are a map of their own: the menus never run with a ride";
  EXPECT_TRUE(controls().bind(ActionGroup::Ride, kGrab, 1, B::key(KeyCode::Space)).ok);

  controls().resetBindings();
  EXPECT_TRUE(controls().ride().isDefault());
  EXPECT_TRUE(controls().menu().isDefault());
  // Reset writes the defaults to the save rather than removing the key. LeftShift is back where
  // Space was, and "-" marks an empty slot.
  EXPECT_EQ(store->getString("Controls.Bind.GRAB"), "mouse:0 key:LeftShift pad:South -");
}

TEST_F(ControlSettingsTest, StoredValuesTheGameCannotUseFallBackWithAWarningAndStayStored) {
  struct Case {
    const char* key;
    PrefsValue stored;
    const char* warning;
  };
  // A binding text needs four entries, and a pad button is refused in the first slot, which the
  // message counts from 1. A number out of range is moved to the nearest limit, 20 to 50 and 400
  // to 150, while a value of the wrong type is not used at all.
  const Case cases[] = {
      {"Controls.Bind.TRICK_UP", std::string("key:W"), "expected 4 bindings"},
      {"Controls.Bind.TRICK_UP", std::string("pad:South - - -"), "cannot sit in slot 1"},
      {"Controls.Bind.TRICK_UP", std::int32_t(3), "it is not text"},
      {"Controls.Bind.TRICK_LEFT", std::string("key:W - - -"), "shares a key with TRICK_UP"},
      {"Controls.GameSpeed", std::int32_t(20), "outside 50..100; using 50"},
      {"Controls.GameSpeed", std::string("fast"), "is not a whole number"},
      {"Controls.TextSize", std::int32_t(400), "using 150"},
      {"Controls.Motion", -5.0f, "is not a whole number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // A fresh store for each case keeps the last bad value out of this one. It must be filled
    // before restart(), which hands it to the new world.
    store = std::make_shared<MemoryPrefsStore>();
    storePrefsValue(*store, c.key, c.stored);
    log.clear();
    ControlSettings& loaded = restart();
    EXPECT_EQ(log.count(LogLevel::Warning, c.warning), 1);
    EXPECT_TRUE(loaded.ride().isDefault());
    // Falling back changes only what is in use; the stored value keeps its type and content.
    EXPECT_EQ(store->value(c.key), c.stored) << "what the player stored is not written over";
  }
}

TEST_F(ControlSettingsTest, AReplayRidesItsOwnControlsAndTheSaveKeepsThePlayers) {
  ASSERT_TRUE(controls().bind(ActionGroup::Ride, kUp, 0, B::key(KeyCode::K)).ok);
  InputSystem& input = world->get<InputSystem>();
  // From here on the player's K no longer applies, though it stays in the save.
  input.markReplaying();
  EXPECT_TRUE(controls().replaying());
  EXPECT_EQ(controls().ride().bindings(kUp)[0], B::key(KeyCode::W)) << "a timeline without controls: defaults";

  // An empty result means the value was accepted; otherwise it holds a message, as for the speed
  // below 50 and the unknown name further down.
  EXPECT_EQ(controls().applyRecorded("TRICK_UP", "key:J - pad:DpadUp -"), "");
  EXPECT_EQ(controls().applyRecorded("ToggleTricks", "1"), "");
  EXPECT_EQ(controls().applyRecorded("GameSpeed", "50"), "");
  EXPECT_NE(controls().applyRecorded("GameSpeed", "10"), "");
  EXPECT_NE(controls().applyRecorded("Fly", "1"), "");
  EXPECT_EQ(controls().ride().bindings(kUp)[0], B::key(KeyCode::J));
  EXPECT_TRUE(controls().toggleTricks());
  // The refused 10 left the accepted 50 in place.
  EXPECT_EQ(controls().gameSpeed(), 50);

  // Still the text from the bind before the replay: neither J nor the two recorded settings
  // reached the store.
  EXPECT_EQ(store->getString("Controls.Bind.TRICK_UP"), "key:K key:UpArrow pad:DpadUp pad:StickUp");
  EXPECT_FALSE(store->hasKey("Controls.ToggleTricks"));
  EXPECT_FALSE(store->hasKey("Controls.GameSpeed"));
}

TEST_F(ControlSettingsTest, TheSnapshotARecordingStartsWithPlaysBackToTheSameControls) {
  ASSERT_TRUE(controls().bind(ActionGroup::Ride, kGrab, 1, B::key(KeyCode::Space)).ok);
  controls().setGameSpeed(60);
  // Taken as a copy, because restart() destroys the world it came from.
  const auto values = world->get<InputSystem>().controlSnapshot();
  ControlSettings& replay = restart();
  // Marking the replay puts the saved bindings aside for defaults, so Space can only come back
  // through the recorded values applied next.
  world->get<InputSystem>().markReplaying();
  for (const auto& [name, value] : values) EXPECT_EQ(replay.applyRecorded(name, value), "") << name;
  EXPECT_EQ(replay.ride().bindings(kGrab)[1], B::key(KeyCode::Space));
  EXPECT_EQ(replay.gameSpeed(), 60);
  EXPECT_EQ(ControlSettings::isStoredKey("Controls.GameSpeed"), true);
  EXPECT_EQ(ControlSettings::isStoredKey("AAA_currency"), false);
}

}  // namespace
}  // namespace hp::test
