// A purchase must never leave its bought flag and the balance out of step, however the process
// ends: a child buys item after item on an SQLite store and is killed at random moments.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <memory>
#include <random>
#include <string>

#include "engine/core/debug.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "engine/prefs/sqlite_prefs_store.h"
#include "game/menukit/aaa_menu.h"
#include "game/menukit/aaa_menu_manager.h"
#include "tests/game/menukit/menu_kit_fixture.h"
#include "tests/support/kill_harness.h"

namespace hp {
namespace {

// Items cost 2 coins on average, so this lasts for about 500000 purchases and the short-lived
// children do not run out of money.
constexpr std::int32_t kStartingBalance = 1000000;

std::string itemName(std::int32_t index) { return "Item" + std::to_string(index); }
// Costs run 1, 2, 3, 1 and so on, so the expected balance depends on which items were bought.
// Child and parent must share this rule.
std::int32_t itemCost(std::int32_t index) { return 1 + index % 3; }

// The items already bought are Item0 .. Item(n-1); returns n.
std::int32_t boughtSoFar(const PrefsStore& store) {
  // Stops at the first item whose flag is not 1. That equals the number bought because the child
  // buys in index order without gaps.
  std::int32_t count = 0;
  while (store.getInt("AAA_" + itemName(count), 0) == 1) ++count;
  return count;
}

// Buys the next item again and again, reporting each index once BuyItem has returned true.
[[noreturn]] void buyForever(const std::string& path, int reportFd) {
  Debug::setConsoleEnabled(false);
  World world;
  SqlitePrefsOpenResult opened = SqlitePrefsStore::open(path);
  // `_exit` leaves without running destructors or exit handlers. The codes 3, 4 and 5 tell a
  // failed open, purchase and report apart in the parent's message.
  if (!opened.store) ::_exit(3);
  // Installed before the first purchase, because BuyItem takes no store as an argument.
  Prefs::setStore(std::shared_ptr<PrefsStore>(std::move(opened.store)));
  auto& manager = world.activeScene().createObject("MenuManager").addComponent<QuorvelStudio::AAAMenuManager>();
  // The screen's name decides the key of the choice, so it must match the
  // "AAA_Players_SelectedMenuItem" that the parent reads.
  manager.currentSelectedMenu = &test::menuScreenStandIn(world.activeScene().createObject("Players"));
  // Continues after the items left by earlier rounds. There is no end condition: the child runs
  // until it is killed or a step fails.
  for (std::int32_t index = boughtSoFar(Prefs::store());; ++index) {
    QuorvelStudio::IBuyable item;
    item.name = itemName(index);
    item.cost = itemCost(index);
    if (!QuorvelStudio::AAAMenu::BuyItem(item)) ::_exit(4);
    if (::write(reportFd, &index, sizeof index) != sizeof index) ::_exit(5);
  }
}

TEST(PurchaseKillTest, FlagBalanceAndChoiceStayInStepAcrossSigkill) {
  test::ScratchDir scratch;
  const std::string path = scratch.file("prefs.sqlite3");
  {
    // The inner block closes this store before the first child opens the same file.
    SqlitePrefsOpenResult opened = SqlitePrefsStore::open(path);
    ASSERT_TRUE(opened.store) << opened.reason;
    opened.store->setInt("AAA_currency", kStartingBalance);
  }
  // The fixed seed repeats the sequence of lifetimes, though the step a kill interrupts still
  // depends on timing.
  std::mt19937 random(20261223);
  std::uniform_int_distribution<int> lifetimeMicros(2000, 30000);

  std::int32_t bought = 0;
  for (int round = 0; round < 30; ++round) {
    const test::KilledChild killed =
        test::runAndKill([&](int reportFd) { buyForever(path, reportFd); }, lifetimeMicros(random));
    const std::int32_t reported = killed.lastReported;
    ASSERT_TRUE(killed.killedBySignal) << "round " << round << ": the child stopped by itself, status "
                                       << killed.status;

    SqlitePrefsOpenResult reopened = SqlitePrefsStore::open(path);
    ASSERT_TRUE(reopened.store) << "round " << round << ": " << reopened.reason;
    const PrefsStore& store = *reopened.store;
    const std::int32_t count = boughtSoFar(store);
    // Indices count from 0, so a reported 4 means at least 5 items are stored. There may be one
    // more, if the kill fell between the purchase and its report.
    EXPECT_GT(count, reported) << "round " << round << ": a purchase reported as made was lost";
    EXPECT_FALSE(store.hasKey("AAA_" + itemName(count))) << "round " << round;

    std::int64_t spent = 0;
    // Recomputes the total from the flags alone: four items cost 1 + 2 + 3 + 1 = 7, which leaves
    // 999993.
    for (std::int32_t index = 0; index < count; ++index) spent += itemCost(index);
    EXPECT_EQ(store.getInt("AAA_currency"), kStartingBalance - spent) << "round " << round;
    if (count > 0) {
      EXPECT_EQ(store.getString("AAA_Players_SelectedMenuItem"), itemName(count - 1)) << "round " << round;
    }
    bought = count;
  }
  // If each child died before its first purchase, the checks above would hold without testing
  // anything.
  EXPECT_GT(bought, 0) << "no child ever completed a purchase";
}

}  // namespace
}  // namespace hp
