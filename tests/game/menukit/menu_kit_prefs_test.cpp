/*
 * Checks the menu kit's helpers over Prefs: keys and types, log lines, selections, the single
 * manager instance, and what happens when something is absent, out of range or not kept. Coins can
 * be added without a manager, but removing coins and buying are refused without one, so tests of
 * those create it first. Several tests capture the log, because refusals and clamped balances are
 * reported there as well.
 */
#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>
#include <string>

#include "engine/prefs/memory_prefs_store.h"
#include "game/frontend/xp_first_load.h"
#include "game/menukit/aaa_menu.h"
#include "game/menukit/aaa_menu_manager.h"
#include "game/persistence/configuration_director.h"
#include "tests/game/menukit/menu_kit_fixture.h"
#include "tests/support/log_capture.h"

namespace hp {
namespace {

using QuorvelStudio::AAAMenu;
using QuorvelStudio::AAAMenuManager;
using QuorvelStudio::IBuyable;

using MenuKitPrefsTest = test::MenuKitTest;

TEST_F(MenuKitPrefsTest, TypedOperationsUseTheHeaderAndOnlyOneIsTrue) {
  test::LogCapture log;
  // A 2 reads as false: the value has to equal 1, and being non-zero is not enough.
  Prefs::setInt("AAA_two", 2);
  Prefs::setInt("AAA_one", 1);
  EXPECT_FALSE(AAAMenu::GetBoolPlayerPreference("two"));
  EXPECT_TRUE(AAAMenu::GetBoolPlayerPreference("one"));
  EXPECT_FALSE(AAAMenu::GetBoolPlayerPreference("absent"));
  EXPECT_EQ(log.count("Get bool PP AAA_two"), 1);

  EXPECT_EQ(AAAMenu::GetStringPlayerPreference("name"), "");
  // Matches the text as it is logged, spelling included, so a change there has to be made here
  // too.
  EXPECT_EQ(log.count("Lookinf for pref AAA_name"), 1);
  EXPECT_EQ(AAAMenu::GetIntPlayerPreference("nothing"), 0);
  EXPECT_EQ(AAAMenu::GetFloatPlayerPreference("nothing"), 0.0f);
  EXPECT_FALSE(AAAMenu::CheckKeyExistsInPlayerPreference("absent"));
  EXPECT_FALSE(Prefs::hasKey("AAA_absent")) << "a read stores nothing";

  AAAMenu::SetBoolPlayerPreference("flag", true);
  AAAMenu::SetFloatPlayerPreference("f", 2.5f);
  AAAMenu::SetStringPlayerPreference("s", "x");
  EXPECT_EQ(Prefs::getInt("AAA_flag"), 1);
  EXPECT_EQ(Prefs::getFloat("AAA_f"), 2.5f);
  EXPECT_EQ(Prefs::getString("AAA_s"), "x");
  EXPECT_TRUE(AAAMenu::CheckKeyExistsInPlayerPreference("flag"));
}

TEST_F(MenuKitPrefsTest, CurrencyAndPurchaseLogLines) {
  test::LogCapture log;
  // Stored before a manager exists; these 120 coins pay for the purchase at 100 below.
  AAAMenu::AddCurrency(120);
  EXPECT_TRUE(log.contains("currency  new120"));
  auto& owner = manager();
  showMenu(owner, "Players");
  IBuyable anna;
  anna.name = "Anna";
  anna.cost = 100;
  ASSERT_TRUE(AAAMenu::BuyItem(anna));
  EXPECT_TRUE(log.contains("buying AAA_Anna cost: 100"));
}

TEST_F(MenuKitPrefsTest, SelectionsBeforeAndAfterTheFirstLaunch) {
  EXPECT_EQ(AAAMenu::GetNameOfSelectedMenuScreenItem("Scooters"), "");
  EXPECT_EQ(AAAMenu::GetSelectedLevel(), "");
  // Asking for a selection that was never made returns an empty string and must not create its
  // key.
  EXPECT_TRUE(Prefs::store().entries().empty());

  // One frame of XPFirstLoad stores the first choices. The level is the selection of the Places
  // menu, as the logged key shows.
  make("FirstLoad").addComponent<XPFirstLoad>();
  frame();
  EXPECT_EQ(AAAMenu::GetNameOfSelectedMenuScreenItem("Scooters"), "Whirlwind");
  EXPECT_EQ(AAAMenu::GetNameOfSelectedMenuScreenItem("Players"), "Dom");
  test::LogCapture log;
  EXPECT_EQ(AAAMenu::GetSelectedLevel(), "City");
  EXPECT_TRUE(log.contains("Lookinf for pref AAA_Places_SelectedMenuItem"));

  AAAMenu::SetNameOfSelectedMenuItem("Places", "Harbour");
  EXPECT_EQ(AAAMenu::GetSelectedLevel(), "Harbour");
}

TEST_F(MenuKitPrefsTest, ASecondManagerRemovesItselfAndLeavesTheInstance) {
  auto& first = manager();
  EXPECT_EQ(AAAMenuManager::instance.get(), &first);
  GameObject& secondObject = make("SecondManager");
  secondObject.addComponent<AAAMenuManager>();
  frame();
  EXPECT_EQ(AAAMenuManager::instance.get(), &first);
  EXPECT_EQ(world->findObject("SecondManager", true), nullptr);

  // Once the first manager is gone the instance empties without a reset, and the next manager can
  // take its place.
  destroy(first.gameObject());
  frame();
  EXPECT_FALSE(AAAMenuManager::instance);
  auto& third = manager();
  EXPECT_EQ(AAAMenuManager::instance.get(), &third);
}

TEST_F(MenuKitPrefsTest, ManagerShowsABalanceChangedElsewhereOnTheNextFrame) {
  auto& owner = manager(200);
  frame();
  EXPECT_EQ(owner.currencyValue, 200);
  ConfigurationDirector::Player::SetMoney(75);
  frame();
  EXPECT_EQ(owner.currencyValue, 75);
  // With the stored balance gone the starting currency shows again, so the manager must not hold
  // on to the 75.
  Prefs::deleteAll();
  frame();
  EXPECT_EQ(owner.currencyValue, 200);
}

TEST_F(MenuKitPrefsTest, PurchasesWithoutAManagerChangeNothing) {
  Prefs::setInt("AAA_currency", 500);
  test::LogCapture log;
  IBuyable lucy;
  lucy.name = "Lucy";
  lucy.cost = 10;
  EXPECT_FALSE(AAAMenu::BuyItem(lucy));
  AAAMenu::RemoveCurrency(10);
  EXPECT_EQ(Prefs::getInt("AAA_currency"), 500);
  EXPECT_FALSE(Prefs::hasKey("AAA_Lucy"));
  // One error for BuyItem and one for RemoveCurrency; the 500 coins would have covered both.
  EXPECT_EQ(log.count(LogLevel::Error, "no menu manager"), 2);
}

TEST_F(MenuKitPrefsTest, BalanceStopsAtTheIntegerRangeInsteadOfWrapping) {
  Prefs::setInt("AAA_currency", 10);
  test::LogCapture log;
  // 10 + INT_MAX does not fit and is held at INT_MAX. Further down, INT_MIN + 5 - 10 is held at
  // INT_MIN, with one warning each.
  AAAMenu::AddCurrency(INT_MAX);
  EXPECT_EQ(Prefs::getInt("AAA_currency"), INT_MAX);
  EXPECT_EQ(ConfigurationDirector::Player::Money(), INT_MAX);
  ConfigurationDirector::Player::SetMoney(INT_MIN + 5);
  manager();
  AAAMenu::RemoveCurrency(10);
  EXPECT_EQ(Prefs::getInt("AAA_currency"), INT_MIN);
  EXPECT_EQ(log.count(LogLevel::Warning, "currency out of range"), 2);
}

// A store whose group of writes does not stick: it either throws, or (like a store that lost
// its file) quietly undoes the group.
class LosingStore : public MemoryPrefsStore {
 public:
  explicit LosingStore(bool throws) : throws_(throws) {}
  // Throws inside the base transaction after the writes have run, so the base class undoes the
  // group. In the quiet mode the exception ends here and the caller sees a normal return, so it
  // has to read the values back to notice the loss. Single writes outside a transaction are kept.
  void transaction(const std::function<void()>& writes) override {
    try {
      MemoryPrefsStore::transaction([&] {
        writes();
        throw std::runtime_error("disk full");
      });
    } catch (const std::runtime_error&) {
      if (throws_) throw;
    }
  }

 private:
  bool throws_;
};

TEST_F(MenuKitPrefsTest, APurchaseTheStoreDoesNotKeepIsNotReportedAsMade) {
  for (const bool throws : {true, false}) {
    SCOPED_TRACE(throws ? "throws" : "undoes quietly");
    // The second pass gets a new store, and values cached in the first must not leak into it.
    test::resetPersistentStatics();
    Prefs::setStore(std::make_shared<LosingStore>(throws));
    Prefs::setInt("AAA_currency", 300);
    auto& owner = manager();
    showMenu(owner, "Players");
    // Fills the typed cache first, so the 300 expected at the end shows that no failed call left
    // 200 or 350 in it.
    EXPECT_EQ(ConfigurationDirector::Player::Money(), 300);
    test::LogCapture log;

    IBuyable kyle;
    kyle.name = "Kyle";
    kyle.cost = 100;
    EXPECT_FALSE(AAAMenu::BuyItem(kyle));
    IBuyable step;
    step.prefsName = "Players_Kyle_balance";
    step.cost = 100;
    step.upgradeAmount = 1;
    EXPECT_FALSE(AAAMenu::BuyItemAttribute(step));
    // A prize's coins and its own bookkeeping go together or not at all, the same way.
    EXPECT_FALSE(AAAMenu::GrantCoins("a prize", 50, [] { Prefs::setInt("Facebook", 1); }));
    EXPECT_FALSE(Prefs::hasKey("Facebook"));

    EXPECT_EQ(Prefs::getInt("AAA_currency"), 300);
    EXPECT_FALSE(Prefs::hasKey("AAA_Kyle"));
    EXPECT_FALSE(Prefs::hasKey("AAA_Players_Kyle_balance"));
    EXPECT_FALSE(Prefs::hasKey("AAA_Players_SelectedMenuItem"));
    EXPECT_EQ(owner.currencyValue, 300);
    EXPECT_EQ(ConfigurationDirector::Player::Money(), 300);
    // One error for each refused call: item, attribute and prize.
    EXPECT_EQ(log.count(LogLevel::Error, "not stored"), 3);
    // The old manager has to go, or the one made in the next pass would remove itself as a second
    // instance.
    destroy(owner.gameObject());
    frame();
  }
}

}  // namespace
}  // namespace hp
