/*
 * Runs the first-load component against a preferences store and checks what it leaves there. A
 * launch is a fresh component plus one frame, so launching twice in one test acts as a second
 * start on the same data. The results are compared with a fixed table of keys and typed values.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game/frontend/xp_first_load.h"
#include "tests/game/persistence/persistence_fixture.h"

namespace hp {
namespace {

class FirstLaunchTest : public test::PersistenceTest {
 protected:
  void launch() {
    make("FirstLoad").addComponent<XPFirstLoad>();
    frame();
  }
  std::map<std::string, PrefsValue> stored() {
    std::map<std::string, PrefsValue> all;
    // The ordered copy lets a test strike off keys without touching the store itself.
    for (const PrefsEntry& entry : store().entries()) all.emplace(entry.key, entry.value);
    return all;
  }
};

const std::map<std::string, PrefsValue>& expectedSeeds() {
  static const std::map<std::string, PrefsValue> seeds = {
      {"AAA_Places_SelectedMenuItem", std::string("City")},
      {"AAA_Players_SelectedMenuItem", std::string("Dom")},
      {"AAA_Scooters_SelectedMenuItem", std::string("Whirlwind")},
      {"AAA_Scooters_Whirlwind_Agility", 400.0f},
      {"AAA_Scooters_Whirlwind_Speed", 400.0f},
      {"AAA_Players_Dom_balance", 1.0f},
      {"AAA_Players_Dom_stamina", 3.0f},
      {"AAA_Players_Lucy_balance", 1.0f},
      {"AAA_Players_Lucy_stamina", 3.0f},
      {"AAA_Players_Kyle_balance", 2.0f},
      {"AAA_Players_Kyle_stamina", 3.0f},
      {"AAA_Players_Anna_balance", 2.0f},
      {"AAA_Players_Anna_stamina", 3.0f},
      {"AAA_Players_Dawn_balance", 2.0f},
      {"AAA_Players_Dawn_stamina", 3.0f},
      {"AAA_Players_Lee_balance", 3.0f},
      {"AAA_Players_Lee_stamina", 3.0f},
      {"AAA_Players_Jai_balance", 3.0f},
      {"AAA_Players_Jai_stamina", 3.0f},
  };
  return seeds;
}

TEST_F(FirstLaunchTest, EmptyStoreGetsAllNineteenKeysWithTheirTypes) {
  launch();
  std::map<std::string, PrefsValue> all = stored();
  for (const auto& [key, value] : expectedSeeds()) {
    SCOPED_TRACE(key);
    // This has to be an ASSERT: at() throws on a missing key, which would hide which key was
    // absent.
    ASSERT_EQ(all.count(key), 1u);
    EXPECT_EQ(all.at(key), value);
    all.erase(key);
  }
  EXPECT_EQ(expectedSeeds().size(), 19u);
  // What is left is what applying the quality setting stores: the settings' own keys.
  for (const auto& [key, value] : all) EXPECT_EQ(key.rfind("AAA_", 0), 0u) << key;
  EXPECT_TRUE(all.count("AAA_Quality"));
}

// Each changed value differs from its seed, such as 7.5 against 3, so an overwrite by the second
// launch would show. The deleted key must come back as 3, which means presence is judged key by
// key, not once for the whole store.
TEST_F(FirstLaunchTest, RestoresADeletedKeyAndLeavesTheOthersAlone) {
  launch();
  store().setString("AAA_Players_SelectedMenuItem", "Anna");
  store().setFloat("AAA_Players_Lee_balance", 7.5f);
  store().setInt("AAA_Scooters_Whirlwind_Speed", 9);  // an odd type is not "absent"
  store().deleteKey("AAA_Players_Jai_stamina");

  launch();
  EXPECT_EQ(store().getFloat("AAA_Players_Jai_stamina"), 3.0f);
  EXPECT_EQ(store().getString("AAA_Players_SelectedMenuItem"), "Anna");
  EXPECT_EQ(store().getFloat("AAA_Players_Lee_balance"), 7.5f);
  EXPECT_EQ(store().getInt("AAA_Scooters_Whirlwind_Speed"), 9);
}

}  // namespace
}  // namespace hp
