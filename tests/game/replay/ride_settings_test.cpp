/*
 * Checks both halves of riding a replay with its recorded settings: storedRideSettings picks the
 * entries that shape a ride out of one store, and applyRideSettings puts them into another. The
 * second store stands for the same player later on, so the test can see which values are replaced,
 * which are removed and which are left alone.
 */
#include "game/replay/ride_settings.h"

#include <gtest/gtest.h>

#include "engine/prefs/memory_prefs_store.h"

namespace hp {
namespace {

TEST(RideSettings, AReplayRidesTheRecordedSettingsAndTheRestOfTheSaveStays) {
  MemoryPrefsStore then;
  then.setString("AAA_Players_SelectedMenuItem", "Dom");
  then.setString("AAA_Scooters_SelectedMenuItem", "Whirlwind");
  then.setFloat("AAA_Players_Dom_stamina", 3);
  then.setFloat("AAA_Players_Nia_stamina", 9);
  then.setInt("AAA_Horizontal", 1);
  then.setInt("AAA_currency", 10);
  const std::vector<PrefsEntry> recorded = storedRideSettings(then);
  std::vector<std::string> keys;
  for (const PrefsEntry& entry : recorded) keys.push_back(entry.key);
  // Nia's stamina is left out because Dom is the selected rider, and the currency because it is no
  // ride setting. The keys come back in alphabetical order, not in the order they were set.
  EXPECT_EQ(keys, (std::vector<std::string>{"AAA_Horizontal", "AAA_Players_Dom_stamina", "AAA_Players_SelectedMenuItem",
                                            "AAA_Scooters_SelectedMenuItem"}));

  // Later the player rides Nia, owns Superman too, and upgraded Dom.
  MemoryPrefsStore now;
  now.setString("AAA_Players_SelectedMenuItem", "Nia");
  now.setFloat("AAA_Players_Dom_stamina", 5);
  now.setFloat("AAA_Players_Dom_balance", 4);
  now.setFloat("AAA_Players_Nia_stamina", 9);
  now.setInt("AAA_Horizontal", 1);
  now.setInt("AAA_Superman", 1);
  now.setInt("AAA_currency", 500);
  applyRideSettings(now, recorded);
  EXPECT_EQ(now.getString("AAA_Players_SelectedMenuItem"), "Dom");
  EXPECT_EQ(now.getFloat("AAA_Players_Dom_stamina"), 3);
  EXPECT_FALSE(now.hasKey("AAA_Players_Dom_balance")) << "an upgrade bought later is not ridden";
  EXPECT_FALSE(now.hasKey("AAA_Superman")) << "a trick bought later is not ridden";
  EXPECT_FALSE(now.hasKey("AAA_Players_Nia_stamina")) << "the rider chosen now is not ridden";
  EXPECT_EQ(now.getInt("AAA_currency"), 500);
}

}  // namespace
}  // namespace hp
