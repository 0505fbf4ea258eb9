#include "game/ride/item_stats.h"

#include <gtest/gtest.h>

#include "engine/prefs/prefs.h"
#include "game/persistence/xp_settings.h"
#include "tests/support/world_fixture.h"

namespace hp {
namespace {

class ItemStatsTest : public test::WorldTest {
 protected:
  ItemStatsTest() { XPSettings::resetForTesting(); }
  ~ItemStatsTest() override { XPSettings::resetForTesting(); }

  template <class T = Stats>
  T& item(const std::string& name, bool alreadyUnlocked = false) {
    // Built inside one construction scope, like a template, so the scene value is in place on
    // creation.
    ConstructionScope scope(*world);
    T& stats = make(name).addComponent<T>();
    stats.isAlreadyUnlocked = alreadyUnlocked;
    return stats;
  }
};

TEST_F(ItemStatsTest, LockStateFromTheBoughtFlagOrTheSceneValue) {
  Prefs::setInt("AAA_Comet", 1);
  Prefs::setInt("AAA_Nimbus", 2);  // only 1 counts as bought
  Prefs::setInt("Blaze", 1);       // the plain name is not the bought flag
  EXPECT_FALSE(item("Comet").isLocked);
  EXPECT_TRUE(item("Nimbus").isLocked);
  EXPECT_FALSE(item("Whirlwind", true).isLocked);
  EXPECT_TRUE(item("Blaze").isLocked);
  EXPECT_EQ(item("Blaze").itemName, "Blaze");
  EXPECT_EQ(item("Blaze").cost, 2000);
}

// One bought flag per item, the menu kit's: what a carousel buys is owned on the menu screens.
TEST_F(ItemStatsTest, UnlockStoresTheMenuKitsBoughtFlag) {
  Stats& stats = item("Blaze");
  stats.UnlockThisItem();
  EXPECT_FALSE(stats.isLocked);
  EXPECT_EQ(Prefs::getInt("AAA_Blaze"), 1);
  EXPECT_FALSE(Prefs::hasKey("Blaze"));
  EXPECT_FALSE(item("Blaze").isLocked);

  Stats& other = item("Comet");
  Prefs::setInt("AAA_Comet", 1);
  EXPECT_TRUE(other.isLocked);
  other.refreshLock();
  EXPECT_FALSE(other.isLocked);
}

TEST_F(ItemStatsTest, TheVehicleEnabledLastSetsTheSettings) {
  VehicleStats* first = nullptr;
  {
    ConstructionScope scope(*world);
    first = &make("Raptor").addComponent<VehicleStats>();
    first->maximumSpeed = 300;
    first->engineTorque = 10;
    first->acceleration = 20;
    first->nitroTime = 3;
    first->hp = 99;
  }
  EXPECT_EQ(XPSettings::topSpeed, 300.0f);
  item<VehicleStats>("UVX");
  EXPECT_EQ(XPSettings::topSpeed, 201.0f);
  EXPECT_EQ(XPSettings::engineTorque, 2400.0f);

  first->gameObject().setActive(false);
  first->gameObject().setActive(true);
  EXPECT_EQ(XPSettings::topSpeed, 300.0f);
  EXPECT_EQ(XPSettings::engineTorque, 10.0f);
  EXPECT_EQ(XPSettings::accelBoost, 20.0f);
  EXPECT_EQ(XPSettings::NitroTime, 3.0f);
  EXPECT_EQ(XPSettings::hp, 99.0f);
}

TEST_F(ItemStatsTest, LevelPrizesReachTheSettings) {
  LevelStats& level = item<LevelStats>("City");
  EXPECT_EQ(XPSettings::FirstPrize, 1000000);
  EXPECT_EQ(XPSettings::SecondPrize, 800000);
  EXPECT_EQ(XPSettings::ThirdPrize, 500000);
  (void)level;
}

}  // namespace
}  // namespace hp
