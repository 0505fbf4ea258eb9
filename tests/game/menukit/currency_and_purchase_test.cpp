/*
 * Checks balances and purchases on both kinds of store. A balance shows up in three places: the
 * stored AAA_currency entry, the typed value from Player::Money() and the manager's currencyValue.
 * The tests write through one route and read the others, so a cache that was left behind fails.
 * Item purchases are given a manager with a selected menu, whose name becomes part of the
 * selection key; attribute purchases also run without a menu.
 */
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>

#include "engine/prefs/pref_assignment.h"
#include "game/menukit/aaa_menu.h"
#include "game/menukit/aaa_menu_manager.h"
#include "game/persistence/configuration_director.h"
#include "tests/game/menukit/menu_kit_fixture.h"
#include "tests/support/log_capture.h"

namespace hp {
namespace {

using QuorvelStudio::AAAMenu;
using QuorvelStudio::IBuyable;

IBuyable item(const std::string& name, std::int32_t cost) {
  IBuyable bought;
  bought.name = name;
  bought.cost = cost;
  return bought;
}

// The prefsName leaves out the header: Players_Kyle_stamina is stored as AAA_Players_Kyle_stamina.
IBuyable attribute(const std::string& prefsName, std::int32_t cost, float upgradeAmount) {
  IBuyable step;
  step.prefsName = prefsName;
  step.cost = cost;
  step.upgradeAmount = upgradeAmount;
  return step;
}

// Copies the whole store into a sorted map, so a comparison ignores the order of entries but fails
// on a key too many or too few.
std::map<std::string, PrefsValue> storedEntries() {
  std::map<std::string, PrefsValue> all;
  for (const PrefsEntry& entry : Prefs::store().entries()) all.emplace(entry.key, entry.value);
  return all;
}

using PurchaseTest = test::StoreMenuKitTest;
using test::StoreKind;

TEST_P(PurchaseTest, ABalanceEqualToTheCostIsEnough) {
  struct Case {
    std::int32_t balance;
    bool bought;
    std::int32_t left;
  };
  const Case cases[] = {{100, true, 0}, {99, false, 99}, {250, true, 150}};
  auto& owner = manager();
  showMenu(owner, "Players");
  int round = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.balance);
    // A new name each round keeps an item bought earlier from being refused as owned.
    const std::string name = "Rider" + std::to_string(round++);
    ConfigurationDirector::Player::SetMoney(c.balance);
    frame();
    EXPECT_EQ(AAAMenu::BuyItem(item(name, 100)), c.bought);
    EXPECT_EQ(storedBalance(), c.left);
    EXPECT_EQ(owner.currencyValue, c.left);
    EXPECT_EQ(ConfigurationDirector::Player::Money(), c.left);
    EXPECT_EQ(Prefs::hasKey("AAA_" + name), c.bought);
    // When 99 coins are refused, the selection stays on Rider0 from the round before.
    EXPECT_EQ(AAAMenu::GetNameOfSelectedMenuScreenItem("Players") == name, c.bought);
  }
}

TEST_P(PurchaseTest, BuyingAnnaStoresExactlyFlagChoiceAndBalance) {
  Prefs::setInt("AAA_currency", 150);
  auto& owner = manager();
  showMenu(owner, "Players");
  frame();
  ASSERT_TRUE(AAAMenu::BuyItem(item("Anna", 100)));

  const std::map<std::string, PrefsValue> expected = {
      {"AAA_Anna", 1}, {"AAA_Players_SelectedMenuItem", std::string("Anna")}, {"AAA_currency", 50}};
  EXPECT_EQ(storedEntries(), expected);
  // The snapshot is read from the file by its path, not through the open store, so it shows that
  // the purchase has reached the file.
  if (GetParam() == StoreKind::Sqlite) {
    std::map<std::string, PrefsValue> onDisk;
    for (const PrefsEntry& entry : SqlitePrefsStore::readOnlySnapshot(storePath))
      onDisk.emplace(entry.key, entry.value);
    EXPECT_EQ(onDisk, expected);
  }
}

TEST_P(PurchaseTest, StartingCurrencyIsShownButNeverAddedTo) {
  auto& owner = manager(200);
  frame();
  EXPECT_EQ(owner.currencyValue, 200);
  EXPECT_FALSE(Prefs::hasKey("AAA_currency"));

  // The 200 is shown while nothing is stored, but adding 30 stores 30, not 230.
  AAAMenu::AddCurrency(30);
  EXPECT_EQ(storedBalance(), 30);
  EXPECT_EQ(ConfigurationDirector::Player::Money(), 30);
  frame();
  EXPECT_EQ(owner.currencyValue, 30);
}

// Unlike added coins, a purchase counts from the starting currency when no balance is stored: 200
// - 50 = 150 gets written.
TEST_P(PurchaseTest, APurchaseSubtractsFromTheStartingCurrency) {
  auto& owner = manager(200);
  showMenu(owner, "Scooters");
  frame();
  ASSERT_TRUE(AAAMenu::BuyItem(item("Whirlwind", 50)));
  EXPECT_EQ(storedBalance(), 150);
  EXPECT_EQ(ConfigurationDirector::Player::Money(), 150);
}

TEST_P(PurchaseTest, TypedBalanceEqualsTheStoredBalanceAfterEveryWriter) {
  auto& owner = manager();
  showMenu(owner, "Players");
  EXPECT_EQ(ConfigurationDirector::Player::Money(), 0);  // the cache now holds an entry to keep true
  struct Step {
    const char* what;
    std::function<void()> run;
    std::int32_t balance;
  };
  // Each step goes on from the balance the last one left. At 250 a price of 251 is refused, yet
  // RemoveCurrency has no such limit: 250 - 300 = -50.
  const Step steps[] = {
      {"add", [] { AAAMenu::AddCurrency(500); }, 500},
      {"remove", [] { AAAMenu::RemoveCurrency(120); }, 380},
      {"buy item", [] { EXPECT_TRUE(AAAMenu::BuyItem(item("Lee", 80))); }, 300},
      {"buy attribute", [] { EXPECT_TRUE(AAAMenu::BuyItemAttribute(attribute("Players_Lee_balance", 50, 1))); }, 250},
      {"refused purchase", [] { EXPECT_FALSE(AAAMenu::BuyItem(item("Jai", 251))); }, 250},
      {"remove below zero", [] { AAAMenu::RemoveCurrency(300); }, -50},
      {"add negative", [] { AAAMenu::AddCurrency(-10); }, -60},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.run();
    // Stored and typed balances must agree at once; the manager is given a frame to catch up.
    EXPECT_EQ(storedBalance(), step.balance);
    EXPECT_EQ(ConfigurationDirector::Player::Money(), step.balance);
    frame();
    EXPECT_EQ(owner.currencyValue, step.balance);
  }
}

// A missing attribute counts as 0, so two steps give 0.5 and 1.0. They cost 80 of the 100 coins,
// and the 20 left do not pay for a third step at 40.
TEST_P(PurchaseTest, AttributeStepsAddTheirAmountFromNothing) {
  Prefs::setInt("AAA_currency", 100);
  auto& owner = manager();
  frame();
  const IBuyable step = attribute("Players_Kyle_stamina", 40, 0.5f);
  ASSERT_TRUE(AAAMenu::BuyItemAttribute(step));
  EXPECT_EQ(Prefs::getFloat("AAA_Players_Kyle_stamina"), 0.5f);
  ASSERT_TRUE(AAAMenu::BuyItemAttribute(step));
  EXPECT_EQ(Prefs::getFloat("AAA_Players_Kyle_stamina"), 1.0f);
  EXPECT_EQ(storedBalance(), 20);

  EXPECT_FALSE(AAAMenu::BuyItemAttribute(step));
  EXPECT_EQ(Prefs::getFloat("AAA_Players_Kyle_stamina"), 1.0f);
  EXPECT_EQ(storedBalance(), 20);
  // No frame has run since the purchases, so buying updates the manager's value itself.
  EXPECT_EQ(owner.currencyValue, 20);
}

// Coins stored earlier in the same frame (a run's reward, a prize) must not be overwritten by a
// purchase computed from the balance the manager read at the start of the frame.
TEST_P(PurchaseTest, CoinsAddedEarlierInTheFrameSurviveAPurchase) {
  Prefs::setInt("AAA_currency", 100);
  auto& owner = manager();
  showMenu(owner, "Players");
  frame();
  AAAMenu::AddCurrency(30);
  ConfigurationDirector::Player::SetMoney(ConfigurationDirector::Player::Money() + 5);
  ASSERT_TRUE(AAAMenu::BuyItem(item("Dawn", 50)));
  // No frame passes between the writers: 100 + 30 + 5 - 50 = 85. Starting from the manager's 100
  // would leave 50.
  EXPECT_EQ(storedBalance(), 85);
  AAAMenu::AddCurrency(15);
  AAAMenu::RemoveCurrency(10);
  EXPECT_EQ(storedBalance(), 90);
}

// A balance kept as another type (edited by hand, an older build, an old --set-pref) is either a
// whole number of coins, taken as such and stored back as an integer, or something the game must
// keep aside rather than write over; either way the run's coins reach the player.
TEST_P(PurchaseTest, ABalanceOfAnotherTypeIsTakenAsItsWholeNumberOrKeptAside) {
  struct Case {
    const char* what;
    PrefsValue stored;
    std::int32_t readsAs;  // the balance before the run's 20 coins
    bool keptAside;
  };
  // Values that are not whole, do not fit or are no number read as 0 and are kept aside.
  // 2147483648 is one more than the largest 32-bit integer.
  const Case cases[] = {
      {"float 1000.0", 1000.0f, 1000, false},
      {"text 1000", std::string("1000"), 1000, false},
      {"text with spaces", std::string(" 1000 "), 1000, false},
      {"text 1e3", std::string("1e3"), 1000, false},
      {"negative float", -40.0f, -40, false},
      {"float with a fraction", 1.5f, 0, true},
      {"float beyond an integer", 2147483648.0f, 0, true},
      {"text that is no number", std::string("lots"), 0, true},
      {"empty text", std::string(), 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Prefs::deleteAll();
    // The typed balance is cached, so without this the previous case could answer for the current
    // one.
    ConfigurationDirector::resetCachesForTesting();
    storePrefsValue(Prefs::store(), "AAA_currency", c.stored);
    test::LogCapture log;
    EXPECT_EQ(ConfigurationDirector::Player::Money(), c.readsAs);
    AAAMenu::AddCurrency(20);  // a run's coins at game over
    // The result is an integer whatever was stored before: text 1e3 becomes 1000 + 20 = 1020, and
    // a balance kept aside starts again at 20.
    EXPECT_EQ(Prefs::value("AAA_currency"), PrefsValue(c.readsAs + 20));
    EXPECT_EQ(ConfigurationDirector::Player::Money(), c.readsAs + 20);
    if (c.keptAside) {
      EXPECT_EQ(Prefs::value("AAA_currency.unreadable"), c.stored);
      EXPECT_EQ(log.count(LogLevel::Error, "AAA_currency.unreadable"), 1);
    } else {
      EXPECT_FALSE(Prefs::hasKey("AAA_currency.unreadable"));
      EXPECT_EQ(log.count(LogLevel::Warning, "storing it back as an integer"), 1);
      EXPECT_TRUE(log.texts(LogLevel::Error).empty());
    }
  }
}

// The spare key is already taken, so the second value goes under the same name with -2 and both
// survive.
TEST_P(PurchaseTest, AnUnreadableBalanceNeverOverwritesAnEarlierOneKeptAside) {
  Prefs::setString("AAA_currency.unreadable", "first");
  Prefs::setString("AAA_currency", "second");
  auto& owner = manager(50);
  frame();
  EXPECT_EQ(owner.currencyValue, 50);  // nothing readable stored: the starting currency shows
  AAAMenu::AddCurrency(7);
  EXPECT_EQ(storedBalance(), 7);
  EXPECT_EQ(Prefs::getString("AAA_currency.unreadable"), "first");
  EXPECT_EQ(Prefs::getString("AAA_currency.unreadable-2"), "second");
}

// Runs each TEST_P above once per store, with Memory or Sqlite in its name.
INSTANTIATE_TEST_SUITE_P(Stores, PurchaseTest, ::testing::Values(StoreKind::Memory, StoreKind::Sqlite),
                         test::storeKindName);

}  // namespace
}  // namespace hp
