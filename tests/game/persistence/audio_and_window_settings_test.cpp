/*
 * Checks that audio and window choices reach both places they belong: the store, which keeps them
 * for the next start, and the live mixer or window. The setters act at once, while stored values
 * are picked up by a SetMusicVolume component over a frame, or by DisplaySettings::applyStored.
 * Out-of-range volumes are brought to the nearest limit, whereas unusable window sizes are refused
 * outright. A fake window records what it is told, so the tests can also prove that nothing was
 * sent.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_manager.h"
#include "engine/core/window_control.h"
#include "game/persistence/audio_settings.h"
#include "game/persistence/display_settings.h"
#include "game/persistence/set_music_volume.h"
#include "tests/game/persistence/persistence_fixture.h"
#include "tests/support/log_capture.h"

namespace hp {
namespace {

using QuorvelStudio::AAASettings;
using QuorvelStudio::SettingsEnum;

class AudioSettingsTest : public test::PersistenceTest {
 protected:
  // Looked up through the current manager on each call, so no reference to a mixer is kept between
  // tests.
  AudioMixer& mixer() { return AudioManager::current().mixer(); }
};

TEST_F(AudioSettingsTest, VolumesAreStoredAndHeardAtOnce) {
  AudioSettings::setMasterVolume(0.8f);
  AudioSettings::setMusicVolume(0.25f);
  AudioSettings::setEffectsVolume(0.6f);
  EXPECT_FLOAT_EQ(store().getFloat("Audio.MasterVolume"), 0.8f);
  EXPECT_FLOAT_EQ(store().getFloat("Audio.MusicVolume"), 0.25f);
  EXPECT_FLOAT_EQ(store().getFloat("Audio.SFXVolume"), 0.6f);
  // No frame has run and no component exists here: the setters themselves must reach the mixer.
  EXPECT_FLOAT_EQ(mixer().masterVolume(), 0.8f);
  EXPECT_FLOAT_EQ(mixer().musicVolume(), 0.25f);
  EXPECT_FLOAT_EQ(mixer().effectsVolume(), 0.6f);
}

TEST_F(AudioSettingsTest, AFreshSaveMixesAtTheDefaultsAndSoundOffSilencesOnlyTheEffects) {
  // Stored volumes and the sound flag reach the mixer through this component, so without it the
  // frames below would change nothing.
  make("Music").addComponent<SetMusicVolume>();
  frame();
  EXPECT_FLOAT_EQ(mixer().masterVolume(), 1.0f);
  EXPECT_FLOAT_EQ(mixer().musicVolume(), 0.4f);
  EXPECT_FLOAT_EQ(mixer().effectsVolume(), 0.5f);
  AAASettings::UpdateSettings(SettingsEnum::SOUND, 0);
  frame();
  // The sound flag acts as a gate over the volume. Only the mixer goes to 0, which lets the 0.5
  // return when the flag is set again.
  EXPECT_FLOAT_EQ(mixer().effectsVolume(), 0.0f);
  EXPECT_FLOAT_EQ(mixer().musicVolume(), 0.4f);
  EXPECT_FLOAT_EQ(store().getFloat("Audio.SFXVolume"), 0.5f);  // the volume is kept for later
  AAASettings::UpdateSettings(SettingsEnum::SOUND, 1);
  frame();
  EXPECT_FLOAT_EQ(mixer().effectsVolume(), 0.5f);
}

TEST_F(AudioSettingsTest, AStoredVolumeOutsideTheRangePlaysAtTheNearestOneWithOneWarning) {
  store().setFloat("Audio.MasterVolume", 7.0f);
  store().setFloat("Audio.MusicVolume", -0.5f);
  test::LogCapture log;
  make("Music").addComponent<SetMusicVolume>();
  // Three frames read the same bad values; the warning counts below show that each is reported
  // once and not once per frame.
  frames(3);
  EXPECT_FLOAT_EQ(mixer().masterVolume(), 1.0f);
  EXPECT_FLOAT_EQ(mixer().musicVolume(), 0.0f);
  EXPECT_EQ(log.count(LogLevel::Warning, "master volume"), 1);
  EXPECT_EQ(log.count(LogLevel::Warning, "music volume"), 1);
  // The odd value is the player's to fix; it is not overwritten by reading it.
  EXPECT_FLOAT_EQ(store().getFloat("Audio.MasterVolume"), 7.0f);
  // Unlike reading, setting stores the limited value: 3.0 is written as 1.0.
  AudioSettings::setMasterVolume(3.0f);
  EXPECT_FLOAT_EQ(store().getFloat("Audio.MasterVolume"), 1.0f);
}

/// A window that does what it is told.
class FakeWindow : public WindowControl {
 public:
  bool fullscreen() const override { return fullscreen_; }
  // Accepts each request and counts it, even one that changes nothing, so a count of 0 means the
  // setter was not called at all.
  bool setFullscreen(bool on) override {
    fullscreen_ = on;
    ++changes;
    return true;
  }
  WindowSize windowedSize() const override { return size_; }
  bool setWindowedSize(WindowSize size) override {
    size_ = size;
    ++changes;
    return true;
  }
  int changes = 0;

 private:
  bool fullscreen_ = false;
  // One of the offered sizes, with neighbours on both sides, which the stepping test starts from.
  WindowSize size_{1280, 720};
};

class WindowSettingsTest : public test::PersistenceTest {
 protected:
  // Tests install this window themselves, so that one of them can begin with no window in place.
  std::shared_ptr<FakeWindow> window = std::make_shared<FakeWindow>();
};

TEST_F(WindowSettingsTest, FullscreenAndSizeAreStoredAppliedAndRestored) {
  Display::setWindowControl(window);
  DisplaySettings::setFullscreen(true);
  DisplaySettings::setWindowSize({1600, 900});
  EXPECT_TRUE(window->fullscreen());
  EXPECT_EQ(window->windowedSize(), (WindowSize{1600, 900}));
  EXPECT_EQ(store().getInt("Display.Fullscreen"), 1);
  EXPECT_EQ(store().getInt("Display.WindowWidth"), 1600);
  EXPECT_EQ(store().getInt("Display.WindowHeight"), 900);

  // The next start: a fresh window takes what was stored, unless the command line said otherwise.
  auto next = std::make_shared<FakeWindow>();
  Display::setWindowControl(next);
  // The first argument lets the stored size through and the second the stored fullscreen choice.
  // With false, true the window goes fullscreen but keeps its 1280x720.
  DisplaySettings::applyStored(false, true);
  EXPECT_TRUE(next->fullscreen());
  EXPECT_EQ(next->windowedSize(), (WindowSize{1280, 720}));
  DisplaySettings::applyStored(true, true);
  EXPECT_EQ(next->windowedSize(), (WindowSize{1600, 900}));
}

TEST_F(WindowSettingsTest, SizesStepThroughTheOfferedOnesAndWrapRound) {
  Display::setWindowControl(window);
  // Stepping only works out a size. The window is not resized, so both calls start from the same
  // 1280x720.
  EXPECT_EQ(DisplaySettings::steppedWindowSize(1), (WindowSize{1366, 768}));
  EXPECT_EQ(DisplaySettings::steppedWindowSize(-1), (WindowSize{1024, 576}));
  window->setWindowedSize({1300, 700});  // dragged to a size of its own
  // From a size not on offer, a step goes to the nearest offered one in that direction: 1300x700
  // lies between 1280x720 and 1366x768.
  EXPECT_EQ(DisplaySettings::steppedWindowSize(1), (WindowSize{1366, 768}));
  EXPECT_EQ(DisplaySettings::steppedWindowSize(-1), (WindowSize{1280, 720}));
  window->setWindowedSize({800, 600});
  // Nothing on offer is smaller than 800x600, so a step down wraps to the last size in the list.
  EXPECT_EQ(DisplaySettings::steppedWindowSize(-1), DisplaySettings::windowSizes().back());
}

TEST_F(WindowSettingsTest, WithoutAWindowChoicesAreStillStoredAndOddStoredSizesIgnored) {
  test::LogCapture log;
  DisplaySettings::setFullscreen(true);
  DisplaySettings::setFullscreen(false);
  // The default of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(store().getInt("Display.Fullscreen", -1), 0);
  // Two choices were made without a window, yet the warning is given once.
  EXPECT_EQ(log.count(LogLevel::Warning, "No window"), 1);

  store().setInt("Display.WindowWidth", 20);
  store().setInt("Display.WindowHeight", 900);
  Display::setWindowControl(window);
  DisplaySettings::applyStored(true, true);
  // The bad size is dropped as a whole, though 900 alone would do for a height. The stored
  // fullscreen 0 matches the window, so it causes no call either.
  EXPECT_EQ(window->changes, 0);
  EXPECT_EQ(log.count(LogLevel::Warning, "20x900"), 1);
  DisplaySettings::setWindowSize({100000, 5});
  EXPECT_EQ(window->changes, 0);
  // A refused size leaves the store as it was, odd value included.
  EXPECT_EQ(store().getInt("Display.WindowWidth"), 20);
}

}  // namespace
}  // namespace hp
