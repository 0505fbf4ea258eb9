/*
 * Checks the on/off settings kept by AAASettings, from the stored integers to the flags the game
 * reads. The first use of the class, through a call or a flag field, loads every setting and
 * stores defaults for the missing ones; after that the flags answer from memory until updated.
 * Only a stored 1 counts as on. The last cases follow the music flag further, to the playlists
 * that SetMusicVolume pauses or resumes on a frame.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_manager.h"
#include "game/persistence/aaa_settings.h"
#include "game/persistence/set_music_volume.h"
#include "tests/game/persistence/persistence_fixture.h"
#include "tests/support/log_capture.h"

namespace hp {
namespace {

using QuorvelStudio::AAASettings;
using QuorvelStudio::SettingsEnum;

class SettingsFlagsTest : public test::PersistenceTest {};

TEST_F(SettingsFlagsTest, FirstUseOnEmptyStoreStoresEveryDefault) {
  EXPECT_TRUE(store().entries().empty());
  // Indexed by the enumeration's number, whereas the table of keys below has an order of its own;
  // the two do not line up row by row.
  const bool expected[] = {true, true, false, true, false, false, true};
  for (int s = 0; s <= 6; ++s) {
    SCOPED_TRACE(s);
    // The first pass of this loop loads the class. The later ones read flags that are already in
    // memory.
    EXPECT_EQ(AAASettings::GetSettings(static_cast<SettingsEnum>(s)), expected[s]);
  }
  const std::pair<const char*, int> stored[] = {{"AAA_Quality", 1},       {"AAA_Music", 1},    {"AAA_Sound", 1},
                                                {"AAA_Notifications", 0}, {"AAA_Tutorial", 1}, {"AAA_Tracking", 0},
                                                {"AAA_Privicy", 0}};
  // Seven keys and no more, so loading leaves no stray entries behind.
  EXPECT_EQ(store().entries().size(), 7u);
  for (const auto& [key, value] : stored) {
    SCOPED_TRACE(key);
    ASSERT_TRUE(store().hasKey(key));
    EXPECT_EQ(store().getInt(key, -1), value);
  }
}

// A flag read straight from the field is a use of the class: it must not read an unloaded false.
TEST_F(SettingsFlagsTest, ReadingAFlagFieldLoadsTheSettingsFirst) {
  // Must be stored before any flag is touched, since loading happens once and would otherwise
  // write the default 0 here.
  store().setInt("AAA_Tracking", 1);
  EXPECT_TRUE(AAASettings::tutorial);
  EXPECT_TRUE(AAASettings::tracking);
  // Reading two other fields was enough to store this key, which shows that the load covers the
  // whole set.
  EXPECT_TRUE(store().hasKey("AAA_Privicy"));
}

TEST_F(SettingsFlagsTest, OnlyAStoredOneIsOn) {
  const std::pair<int, bool> cases[] = {{1, true}, {0, false}, {2, false}, {-1, false}};
  for (const auto& [stored, on] : cases) {
    SCOPED_TRACE(stored);
    // Each round needs a fresh load: without the reset, the flag from the previous round would
    // answer and the new stored value would go unread.
    AAASettings::resetForTesting();
    store().setInt("AAA_Music", stored);
    EXPECT_EQ(AAASettings::GetSettings(SettingsEnum::MUSIC), on);
    EXPECT_EQ(static_cast<bool>(AAASettings::music), on);
    EXPECT_EQ(store().getInt("AAA_Music"), stored) << "the initialisation must leave the stored value";
  }
}

TEST_F(SettingsFlagsTest, UpdateStoresTheValueAndSetsTheFlag) {
  AAASettings::UpdateSettings(SettingsEnum::TUTORIAL, 0);
  EXPECT_FALSE(AAASettings::tutorial);
  EXPECT_EQ(store().getInt("AAA_Tutorial", -1), 0);
  // The next process start reads the stored choice.
  AAASettings::resetForTesting();
  EXPECT_FALSE(AAASettings::GetSettings(SettingsEnum::TUTORIAL));

  // The integer is stored just as given, while the flag follows the rule that only 1 is on: 2 is
  // kept in the store and reads as off.
  AAASettings::UpdateSettings(SettingsEnum::QUALITY, 2);
  EXPECT_FALSE(AAASettings::quality);
  EXPECT_EQ(store().getInt("AAA_Quality"), 2);
}

TEST_F(SettingsFlagsTest, ValuesOutsideTheEnumerationAreIgnored) {
  test::LogCapture log;
  EXPECT_FALSE(AAASettings::GetSettings(static_cast<SettingsEnum>(7)));
  // Taken after the first GetSettings, because that call may load the class and store the
  // defaults, which would look like a write by the updates.
  const auto before = store().entries();
  AAASettings::UpdateSettings(static_cast<SettingsEnum>(7), 1);
  AAASettings::UpdateSettings(static_cast<SettingsEnum>(-1), 1);
  EXPECT_EQ(store().entries().size(), before.size());
  // One warning for the read and one for each of the two updates, above and below the valid range.
  EXPECT_EQ(log.count(LogLevel::Warning, "no setting"), 3);
}

TEST_F(SettingsFlagsTest, MusicFlagPausesAndResumesPlaylistsOnTheNextFrame) {
  make("Music").addComponent<SetMusicVolume>();
  AudioManager& audio = AudioManager::current();
  frame();
  EXPECT_FALSE(audio.playlistsPaused());

  AAASettings::UpdateSettings(SettingsEnum::MUSIC, 0);
  // Updating the flag does not promise a change in the audio by itself. The component passes it on
  // during a frame, so each check follows one.
  frame();
  EXPECT_TRUE(audio.playlistsPaused());

  AAASettings::UpdateSettings(SettingsEnum::MUSIC, 1);
  frame();
  EXPECT_FALSE(audio.playlistsPaused());
}

TEST_F(SettingsFlagsTest, StoredTwoUnderMusicKeepsMusicOff) {
  store().setInt("AAA_Music", 2);
  make("Music").addComponent<SetMusicVolume>();
  frame();
  // The same rule seen from the far end: 2 is not on, so the playlists are paused from the first
  // frame.
  EXPECT_TRUE(AudioManager::current().playlistsPaused());
}

}  // namespace
}  // namespace hp
