/*
 * Works the settings and gear screens and checks each change in three places: the stored
 * preference, the part of the game that obeys it, and, for some, the next run. Timed click
 * sequences go through the fixture's play, which only queues them, so the test must then run
 * enough frames to pass the last click. Tests that need a run close their panel first and call
 * rideNext, which walks the menu steps from home into the game scene.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_manager.h"
#include "engine/core/time.h"
#include "engine/ui/toggle.h"
#include "game/gameflow/xp_game_manager.h"
#include "game/menukit/aaa_menu_manager.h"
#include "game/persistence/aaa_settings.h"
#include "game/ride/gear_boosts.h"
#include "game/ride/scooter_controller.h"
#include "tests/content/menu/menu_fixture.h"

namespace hp::test {

namespace {

using QuorvelStudio::AAASettings;

class SettingsScreen : public MenuSceneTest {
 protected:
  // The entry is the object's name without its ending: "MusicSetting" finds MusicSettingToggle.
  // Null if the object or its Toggle is missing.
  Toggle* toggle(const std::string& entry) {
    GameObject* object = world->findObject(entry + "Toggle", true);
    return object ? object->getComponent<Toggle>() : nullptr;
  }
  /// Through the menu to a run: the world menu's steps, then the game scene's first frames.
  void rideNext() {
    for (const char* step : {"MenuStartButton", "ChoosePlayerOK", "ChooseItemOK", "ChooseLevelOK"}) {
      // A fatal assertion in a helper leaves only the helper: after a failed step the calling test
      // still goes on to its next line.
      ASSERT_TRUE(click(step)) << step;
    }
    ASSERT_TRUE(runUntilScene("BuildLevel1", 400));
    frames(2);
    ASSERT_NE(XPGameManager::instance.get(), nullptr);
  }
};

TEST_F(SettingsScreen, MusicOffPausesThePlaylistAndTheChoiceSurvivesARestart) {
  openMenu(0);
  play("10 click SettingsButton\n40 click MusicSettingToggle\n");
  // Long enough for the click at frame 40 to be played and take effect.
  frames(60);
  EXPECT_EQ(Prefs::getInt("AAA_Music", -1), 0);
  EXPECT_TRUE(AudioManager::current().playlistsPaused());
  EXPECT_FALSE(toggle("MusicSetting")->isOn());
  // Drops the settings held in memory, so the answer below has to come from the store.
  AAASettings::resetForTesting();  // what a restart forgets
  EXPECT_FALSE(AAASettings::GetSettings(QuorvelStudio::SettingsEnum::MUSIC));
}

TEST_F(SettingsScreen, VolumeButtonsStoreTheVolumeAndTheMixHearsItAtOnce) {
  openMenu(0);
  play(
      "10 click SettingsButton\n40 click MusicVolumeDown\n50 click MusicVolumeDown\n60 click MasterVolumeDown\n"
      "70 click EffectsVolumeUp\n");
  frames(80);
  EXPECT_FLOAT_EQ(Prefs::getFloat("Audio.MusicVolume", -1), 0.2f);
  EXPECT_FLOAT_EQ(Prefs::getFloat("Audio.MasterVolume", -1), 0.9f);
  EXPECT_FLOAT_EQ(Prefs::getFloat("Audio.SFXVolume", -1), 0.6f);
  // Held by reference, so the check after the sound toggle reads the mixer's current volume and
  // not an earlier copy.
  const AudioMixer& mixer = AudioManager::current().mixer();
  EXPECT_FLOAT_EQ(mixer.musicVolume(), 0.2f);
  EXPECT_FLOAT_EQ(mixer.masterVolume(), 0.9f);
  EXPECT_FLOAT_EQ(mixer.effectsVolume(), 0.6f);
  ASSERT_TRUE(click("SoundSettingToggle"));
  EXPECT_FLOAT_EQ(mixer.effectsVolume(), 0.0f) << "sound off silences the effects";
}

TEST_F(SettingsScreen, TutorialOnAsksCloseStoresNothingAndOkRidesTheTutorialNextRun) {
  openMenu(0);
  for (const char* name : {"SettingsButton", "SettingsTab_GAME", "TutorialSettingToggle"}) ASSERT_TRUE(click(name));
  // Turning the tutorial on first raises a question; the stored value may change only after OK, as
  // the two answers below show.
  ASSERT_NE(QuorvelStudio::AAAMenuManager::instance->openDialog(), nullptr);
  ASSERT_TRUE(click("PermissionCloseButton"));
  EXPECT_EQ(Prefs::getInt("AAA_Tutorial", -1), 0);
  EXPECT_FALSE(toggle("TutorialSetting")->isOn()) << "toggle and store agree after Close";

  ASSERT_TRUE(click("TutorialSettingToggle"));
  ASSERT_TRUE(click("OkButton"));
  EXPECT_EQ(Prefs::getInt("AAA_Tutorial", -1), 1);
  EXPECT_TRUE(toggle("TutorialSetting")->isOn());
  ASSERT_TRUE(click("SettingsCloseButton"));
  rideNext();
  ASSERT_TRUE(XPGameManager::instance->tutorial);
  EXPECT_TRUE(XPGameManager::instance->tutorial->activeSelf());
}

TEST_F(SettingsScreen, LowGraphicsRideAtThirtyFramesASecond) {
  openMenu(0);
  for (const char* name : {"SettingsButton", "SettingsTab_VIDEO", "GraphicsSettingToggle"}) ASSERT_TRUE(click(name));
  EXPECT_EQ(Prefs::getInt("graphics", -1), 0);
  EXPECT_EQ(Time::targetFrameRate(), 30);
  ASSERT_TRUE(click("SettingsCloseButton"));
  rideNext();
  // Checked again inside the run, since loading the game scene must not put the frame rate back.
  EXPECT_EQ(Time::targetFrameRate(), 30);
}

TEST_F(SettingsScreen, TrackingIsAConsentAskedForAndQuitAtOnce) {
  openMenu(0);
  // The last click, OkButton, answers the consent question raised by the toggle. Without it the
  // setting would not be stored as 1.
  for (const char* name : {"SettingsButton", "SettingsTab_PRIVACY", "TrackingSettingToggle", "OkButton"}) {
    ASSERT_TRUE(click(name)) << name;
  }
  EXPECT_EQ(Prefs::getInt("AAA_Tracking", -1), 1);
  ASSERT_TRUE(click("TrackingSettingToggle"));
  EXPECT_EQ(QuorvelStudio::AAAMenuManager::instance->openDialog(), nullptr) << "no question to withdraw it";
  EXPECT_EQ(Prefs::getInt("AAA_Tracking", -1), 0);
}

// A bonus upgrade bought in the shop charges once and shows in the next run: the boost adds its
// stated percent to every frame of a held trick.
TEST_F(SettingsScreen, AGearUpgradeChargesOnceAndItsBoostRaisesAHeldTricksPoints) {
  openMenu(200);
  // The confirm button is clicked twice, four frames apart, to imitate a double click. The upgrade
  // costs 60, so one charge leaves 140 of the 200 coins, while a second would leave 80.
  play(
      "10 click GearButton\n40 click GearItem_RocketWax\n70 click GearUpgrade_damage\n100 click GearBuyConfirm\n"
      "104 click GearBuyConfirm\n130 click GearCloseButton\n");
  frames(150);
  EXPECT_EQ(Prefs::getInt("AAA_currency", -1), 140);
  EXPECT_FLOAT_EQ(Prefs::getFloat("item_RocketWax_damage", -1), 40.0f);
  rideNext();
  ScooterController* rider = XPGameManager::instance->scooterController.get();
  ASSERT_NE(rider, nullptr);
  ASSERT_TRUE(rider->gear);
  EXPECT_FLOAT_EQ(rider->gear->boosts.front().bonusPercent, 40.0f);
  for (int i = 0; i < 900 && !rider->inAir; ++i) frame();
  ASSERT_TRUE(rider->inAir);
  InputSystem& input = world->get<InputSystem>();
  input.pressKey(KeyCode::W);
  // Lets the flip get going before the first reading, so the five frames measured next all score:
  // 5 times 6 is 30 points.
  frames(3);
  const int before = rider->scoreThisJump;
  frames(5);
  EXPECT_EQ(rider->scoreThisJump - before, 5 * 6) << "the flip's 6 a frame";
  input.pressKey(KeyCode::Alpha1);
  frame();
  input.releaseKey(KeyCode::Alpha1);
  // Read after the frame in which the boost key went down, so only frames with the boost already
  // running are compared. Each gives 6 * 1.4 = 8.4, rounded up to 9, which makes 45 over five
  // frames.
  const int boosted = rider->scoreThisJump;
  frames(5);
  EXPECT_EQ(rider->scoreThisJump - boosted, 5 * 9) << "6 and 40 percent, rounded up";
  input.releaseKey(KeyCode::W);
}

}  // namespace

}  // namespace hp::test
