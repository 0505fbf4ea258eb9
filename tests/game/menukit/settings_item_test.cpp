/*
 * Changes a toggle on a settings entry and checks that the toggle, the stored value and an
 * optional permission dialog agree. A change that needs no permission is stored at once; otherwise
 * the entry keeps the question open until OK stores the answer or Close returns the toggle to the
 * stored value. Settings and the manager also live in statics, which the fixture resets before and
 * after each test. Making an entry repoints the fixture's `toggle`, so taps go to the newest one.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_manager.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/menukit/aaa_menu_manager.h"
#include "game/menukit/aaa_menu_settings_item.h"
#include "game/menukit/aaa_modal_buy.h"
#include "game/persistence/set_music_volume.h"
#include "tests/engine/ui/ui_fixture.h"
#include "tests/game/persistence/persistence_fixture.h"
#include "tests/support/log_capture.h"

namespace hp {
namespace {

using QuorvelStudio::AAAMenuManager;
using QuorvelStudio::AAAMenuSettingsItem;
using QuorvelStudio::AAAPermissionModal;
using QuorvelStudio::AAASettings;
using QuorvelStudio::SettingsEnum;

/// A permission dialog: title, message, OK and Close.
Template permissionDialog() {
  return Template("Permission", [](Transform* parent) -> GameObject& {
    // World and scene are looked up when the template runs, so the dialog lands in the scene
    // active at that moment.
    Scene& scene = World::current().activeScene();
    GameObject& root = scene.createObject("PermissionDialog", parent);
    auto& dialog = root.addComponent<AAAPermissionModal>();
    dialog.title = &scene.createObject("Title", &root.transform()).addComponent<Text>();
    dialog.main = &scene.createObject("Main", &root.transform()).addComponent<Text>();
    dialog.okButton = &scene.createObject("PermissionOK", &root.transform()).addComponent<Button>();
    dialog.closeButton = &scene.createObject("PermissionClose", &root.transform()).addComponent<Button>();
    return root;
  });
}

class SettingsEntry : public test::UiTest {
 protected:
  void SetUp() override {
    // Statics outlive a test's world, so a setting or manager left by an earlier test would
    // otherwise reach this one.
    test::resetPersistentStatics();
    AAAMenuManager::instance.reset();
  }
  void TearDown() override {
    // The base goes first, so that whatever its teardown does to the statics is wiped by the
    // resets after it.
    UiTest::TearDown();
    test::resetPersistentStatics();
    AAAMenuManager::instance.reset();
  }

  // `asks` gives the entry a dialog. With both other flags clear, that dialog guards switching on
  // as well as off; setting one of them limits it to that direction.
  struct Options {
    bool asks = false;
    bool onFalseOnly = false;
    bool onTrueOnly = false;
  };
  AAAMenuSettingsItem& entry(SettingsEnum setting) { return entry(setting, Options{false, false, false}); }
  AAAMenuSettingsItem& entry(SettingsEnum setting, Options options) {
    // Each entry sits 80 lower than the one before and is 60 high, which leaves a gap of 20. A tap
    // on the newest toggle therefore misses the older ones, even when several entries share a
    // setting and so a name.
    GameObject& object = imageBox("Entry" + std::to_string(int(setting)), {100, 100 + 80.0f * count++}, {120, 60});
    toggle = &object.addComponent<Toggle>();
    auto& made = object.addComponent<AAAMenuSettingsItem>();
    made.settings = setting;
    if (options.asks) made.popUp = permissionDialog();
    made.activateModalOnFalseOnly = options.onFalseOnly;
    made.activateModalOnTrueOnly = options.onTrueOnly;
    made.popUpTextHeader = "Tutorial";
    made.popUpTextMain = "Ride the tutorial again next run?";
    made.canvas = canvas;
    // The frame lets the entry start with its fields filled in, so the toggle is ready to be read
    // or tapped on return.
    frame();
    return made;
  }
  /// A whole tap on the entry's toggle, through the pointer.
  void tapToggle() { tap(centre(*toggle)); }
  static Vec2 centre(const Component& c) { return computeUiLayout(c.gameObject()).rect.center(); }
  // Returns -1 for a missing key, which keeps "not stored" apart from a stored 0.
  int stored(std::string_view name) { return Prefs::getInt("AAA_" + std::string(name), -1); }

  // The toggle of the entry made last; earlier ones are no longer reachable through it.
  Toggle* toggle = nullptr;
  int count = 0;
};

TEST_F(SettingsEntry, MusicWithoutADialogStoresAtOnceAndTheMusicPausesNextFrame) {
  make("Music").addComponent<SetMusicVolume>();
  AAAMenuSettingsItem& music = entry(SettingsEnum::MUSIC);
  ASSERT_TRUE(toggle->isOn());
  tapToggle();
  EXPECT_EQ(stored("Music"), 0);
  EXPECT_FALSE(toggle->isOn());
  // The value is stored within the tap, but the playlists follow it only once a frame has run.
  frame();
  EXPECT_TRUE(AudioManager::current().playlistsPaused());
  EXPECT_FALSE(music.isAsking());
  tapToggle();
  frame();
  EXPECT_EQ(stored("Music"), 1);
  EXPECT_FALSE(AudioManager::current().playlistsPaused());
}

// Which changes ask: an entry may guard switching off, switching on, or both.
TEST_F(SettingsEntry, ADialogGuardsTheDirectionsItIsSetFor) {
  struct Case {
    const char* what;
    Options options;
    // The tap flips the toggle, so starting on means the case tests switching off.
    bool startOn;
    bool asks;
  };
  // The inner braces follow the order of `Options`: asks, on false only, on true only.
  const Case cases[] = {
      {"guard on switching off, switching on", {true, true, false}, false, false},
      {"guard on switching off, switching off", {true, true, false}, true, true},
      {"guard on switching on, switching on", {true, false, true}, false, true},
      {"guard on switching on, switching off", {true, false, true}, true, false},
      {"guard both ways, switching on", {true, false, false}, false, true},
      {"no dialog, switching off", {false, false, false}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Stored before the entry is made, so its toggle starts from this value.
    AAASettings::UpdateSettings(SettingsEnum::TRACKING, c.startOn ? 1 : 0);
    AAAMenuSettingsItem& made = entry(SettingsEnum::TRACKING, c.options);
    tapToggle();
    EXPECT_EQ(made.isAsking(), c.asks);
    // While the dialog asks, the old value stays; otherwise the flipped one is stored. The first
    // case starts at 0 and does not ask, so it ends at 1, while the second starts at 1, asks and
    // stays at 1.
    EXPECT_EQ(stored("Tracking"), c.asks ? (c.startOn ? 1 : 0) : (c.startOn ? 0 : 1));
    // Closes an open question, so the next case does not begin with this dialog still up.
    if (made.isAsking()) made.p->closeButton->onClick.raise();
    frame();
  }
}

TEST_F(SettingsEntry, OkStoresTheAnswerAndCloseLeavesToggleAndStoreAgreeing) {
  AAASettings::UpdateSettings(SettingsEnum::TUTORIAL, 0);
  AAAMenuSettingsItem& tutorial = entry(SettingsEnum::TUTORIAL, {true, false, true});
  test::LogCapture log;
  tapToggle();
  ASSERT_TRUE(tutorial.isAsking());
  // Both texts come from the entry's `popUpTextHeader` and `popUpTextMain`, so the template's
  // empty texts were filled on opening.
  EXPECT_EQ(tutorial.p->title->text(), "Tutorial");
  EXPECT_EQ(tutorial.p->main->text(), "Ride the tutorial again next run?");
  EXPECT_EQ(stored("Tutorial"), 0);
  EXPECT_TRUE(toggle->isOn());  // shows the answer asked about

  // Close: nothing stored, and the toggle goes back to the stored value.
  tutorial.p->closeButton->onClick.raise();
  frame();
  EXPECT_EQ(stored("Tutorial"), 0);
  EXPECT_FALSE(toggle->isOn());
  EXPECT_FALSE(tutorial.isAsking());
  EXPECT_EQ(log.count("CLOSE PRESSED True"), 1);

  tapToggle();
  tutorial.p->okButton->onClick.raise();
  frame();
  EXPECT_EQ(stored("Tutorial"), 1);
  EXPECT_TRUE(AAASettings::tutorial);
  EXPECT_TRUE(toggle->isOn());
  EXPECT_EQ(log.count("OK PRESSED True"), 1);
  // The dialog gets two frames to go before the scene is searched for its name.
  frames(2);
  EXPECT_EQ(scene().find("PermissionDialog", true), nullptr);
}

// A press that leaves the toggle before it is released is no click: nothing flips, nothing is
// stored.
TEST_F(SettingsEntry, APressDraggedOffTheToggleChangesNothing) {
  entry(SettingsEnum::SOUND);
  imageBox("Elsewhere", {600, 400}, {100, 100});
  // Press, move and release are separated by frames, so the input system sees the pointer leave
  // the toggle while the button is still down.
  pointAt(centre(*toggle));
  input().pressMouseButton(0);
  frame();
  pointAt({650, 450});
  frame();
  input().releaseMouseButton(0);
  frames(2);
  EXPECT_TRUE(toggle->isOn());
  // A 1 and not -1: the entry's value is already in the store although nothing was tapped.
  EXPECT_EQ(stored("Sound"), 1);
}

// Keys and replays flip the toggle without the pointer; the entry hears them as well.
TEST_F(SettingsEntry, AChangeOfTheToggleFromAnywhereIsApplied) {
  entry(SettingsEnum::QUALITY);
  toggle->setIsOn(false);
  // No frame has run, so the entry reacts within `setIsOn` itself.
  EXPECT_EQ(stored("Quality"), 0);
  EXPECT_FALSE(AAASettings::quality);
}

TEST_F(SettingsEntry, ADialogClosedSomeOtherWayCountsAsClose) {
  AAAMenuSettingsItem& made = entry(SettingsEnum::NOTIFICATIONS, {true, false, false});
  tapToggle();
  ASSERT_TRUE(made.isAsking());
  // Removes the dialog without pressing either button, and the two frames give the entry time to
  // notice that it has gone.
  destroy(made.p->gameObject());
  frames(2);
  EXPECT_FALSE(made.isAsking());
  EXPECT_FALSE(toggle->isOn());
  EXPECT_EQ(stored("Notifications"), 0);
}

TEST_F(SettingsEntry, ASecondChangeWhileAskingKeepsTheQuestion) {
  AAAMenuSettingsItem& made = entry(SettingsEnum::TRACKING, {true, false, true});
  tapToggle();
  ASSERT_TRUE(made.isAsking());
  toggle->setIsOn(false);
  // The entry puts the toggle back within the call, so it still shows the answer being asked
  // about. OK then stores that first answer, 1, and not the later attempt.
  EXPECT_TRUE(toggle->isOn());
  EXPECT_EQ(stored("Tracking"), 0);
  made.p->okButton->onClick.raise();
  EXPECT_EQ(stored("Tracking"), 1);
}

}  // namespace
}  // namespace hp
