#pragma once
// A world with a menu manager, on an empty store that is either in memory or an SQLite file, so
// every balance and purchase case runs against both.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/prefs/prefs.h"
#include "engine/prefs/sqlite_prefs_store.h"
#include "game/menukit/aaa_menu_manager.h"
#include "game/menukit/aaa_menu_screen.h"
#include "tests/game/persistence/persistence_fixture.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/world_fixture.h"

namespace hp::test {

/// A selectable menu screen without items: all a purchase needs is its menu name.
inline QuorvelStudio::AAAMenuScreen& menuScreenStandIn(GameObject& object) {
  auto& screen = object.addComponent<QuorvelStudio::AAAMenuScreen>();
  screen.isSelectable = true;
  return screen;
}

enum class StoreKind { Memory, Sqlite };

inline std::string storeKindName(const ::testing::TestParamInfo<StoreKind>& info) {
  return info.param == StoreKind::Memory ? "Memory" : "Sqlite";
}

class MenuKitTest : public WorldTest {
 protected:
  void SetUp() override {
    resetPersistentStatics();
    QuorvelStudio::AAAMenuManager::instance.reset();
  }
  void TearDown() override {
    WorldTest::TearDown();
    resetPersistentStatics();
    QuorvelStudio::AAAMenuManager::instance.reset();
  }

  void useSqliteStore() {
    scratch = std::make_unique<ScratchDir>();
    storePath = scratch->file("prefs.sqlite3");
    SqlitePrefsOpenResult opened = SqlitePrefsStore::open(storePath);
    ASSERT_TRUE(opened.store) << opened.reason;
    Prefs::setStore(std::shared_ptr<PrefsStore>(std::move(opened.store)));
  }

  QuorvelStudio::AAAMenuManager& manager(std::int32_t startingCurrency = 0) {
    auto& created = make("MenuManager").addComponent<QuorvelStudio::AAAMenuManager>();
    created.startingCurrency = startingCurrency;
    created.LoadBalance();
    return created;
  }
  /// A menu screen that was set up last.
  void showMenu(QuorvelStudio::AAAMenuManager& owner, const std::string& name) {
    owner.currentSelectedMenu = &menuScreenStandIn(make(name));
  }
  std::int32_t storedBalance() { return Prefs::getInt("AAA_currency", -12345); }

  std::unique_ptr<ScratchDir> scratch;
  std::string storePath;
};

/// The same cases on the in-memory store and on the SQLite store.
class StoreMenuKitTest : public MenuKitTest, public ::testing::WithParamInterface<StoreKind> {
 protected:
  void SetUp() override {
    MenuKitTest::SetUp();
    if (GetParam() == StoreKind::Sqlite) useSqliteStore();
  }
};

}  // namespace hp::test
