// The static Prefs facade reaches the store of the current world.
#include <gtest/gtest.h>

#include <memory>

#include "engine/prefs/memory_prefs_store.h"
#include "engine/prefs/prefs.h"
#include "tests/support/log_capture.h"
#include "tests/support/world_fixture.h"

namespace hp {
namespace {

class PrefsFacadeTest : public test::WorldTest {};

// The facade holds no values of its own here: the same call sees another store as soon as another
// world is current.
TEST_F(PrefsFacadeTest, EachWorldStartsOnItsOwnEmptyStore) {
  Prefs::setInt("AAA_currency", 9);
  {
    World other(7);  // the newest world is current
    EXPECT_FALSE(Prefs::hasKey("AAA_currency"));
    Prefs::setString("Player.Name", "Other");
  }
  // The inner world is gone by now, so the fixture's world is made current before the facade is
  // used again.
  world->makeCurrent();
  EXPECT_EQ(Prefs::getInt("AAA_currency"), 9);
  EXPECT_FALSE(Prefs::hasKey("Player.Name"));
}

TEST_F(PrefsFacadeTest, OperationsGoToTheInstalledStore) {
  // Keeping a second handle to the store lets the test look at it directly, without going through
  // the facade it is checking.
  auto installed = std::make_shared<MemoryPrefsStore>();
  Prefs::setStore(installed);
  Prefs::setInt("i", 1);
  Prefs::setFloat("f", 2.5f);
  Prefs::setString("s", "three");
  // The delete goes through the facade inside the group and must still hit the installed store,
  // which is why "i" reads as its default below.
  Prefs::transaction([] { Prefs::deleteKey("i"); });
  Prefs::flush();
  EXPECT_EQ(installed->getFloat("f"), 2.5f);
  EXPECT_EQ(Prefs::getString("s"), "three");
  EXPECT_EQ(Prefs::getInt("i", -1), -1);
  EXPECT_EQ(&Prefs::store(), installed.get());
  Prefs::deleteAll();
  EXPECT_TRUE(installed->entries().empty());
}

TEST_F(PrefsFacadeTest, InstallingNoStoreKeepsTheCurrentOne) {
  Prefs::setInt("kept", 1);
  test::LogCapture log;
  // A null store is refused with an error and the earlier one stays in place, so later calls still
  // have a store to reach.
  Prefs::setStore(nullptr);
  EXPECT_EQ(log.count(LogLevel::Error, "no store given"), 1);
  EXPECT_EQ(Prefs::getInt("kept"), 1);
}

}  // namespace
}  // namespace hp
