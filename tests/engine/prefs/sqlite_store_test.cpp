// What only the SQLite store can get wrong: failures of the file underneath it.
#include <gtest/gtest.h>

#include <memory>

#include "engine/prefs/sqlite_prefs_store.h"
#include "tests/engine/prefs/file_size_limit.h"
#include "tests/engine/prefs/raw_sqlite.h"
#include "tests/support/log_capture.h"
#include "tests/support/scratch_dir.h"

namespace hp {
namespace {

using test::LogCapture;

class SqliteStoreTest : public ::testing::Test {
 protected:
  // Checks without ASSERT, which can't be used in a function that returns a value.
  std::unique_ptr<SqlitePrefsStore> open() {
    SqlitePrefsOpenResult opened = SqlitePrefsStore::open(path);
    EXPECT_EQ(opened.failure, PrefsOpenFailure::None) << opened.reason;
    return std::move(opened.store);
  }

  // Must stay above path: members are initialised in the order they are declared, and path is
  // built from this folder.
  test::ScratchDir dir;
  std::string path = (dir / "prefs.sqlite3").string();
};

// A second connection plants a trigger that aborts the insert of one key. That makes the group
// fail halfway through, after a first write that the file had no reason to refuse.
TEST_F(SqliteStoreTest, AGroupTheFileRefusesIsUndoneInMemoryToo) {
  auto store = open();
  store->setInt("AAA_currency", 100);
  {
    test::RawDatabase other(path);
    ASSERT_TRUE(
        other.exec("CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'AAA_Rider2' "
                   "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
  }

  LogCapture log;
  // The second write is the one refused. The balance set before it and the text set after it must
  // both go: the balance reads 100 again, not 40, and "after" is absent.
  store->transaction([&] {
    store->setInt("AAA_currency", 40);
    store->setInt("AAA_Rider2", 1);
    store->setString("after", "x");
  });
  EXPECT_EQ(store->getInt("AAA_currency"), 100);
  EXPECT_FALSE(store->hasKey("AAA_Rider2"));
  EXPECT_FALSE(store->hasKey("after"));
  EXPECT_EQ(log.count(LogLevel::Error, "none of them was kept"), 1);
  EXPECT_FALSE(store->writable());

  store.reset();
  ASSERT_TRUE(test::RawDatabase(path).exec("DROP TRIGGER refuse"));  // a file with it is not ours to open
  // Reading through a new store shows that the file agrees with what memory said after the undo.
  store = open();
  EXPECT_EQ(store->getInt("AAA_currency"), 100);
  EXPECT_FALSE(store->hasKey("AAA_Rider2"));
}

// Unlike a refused group, a failed single write stays visible in memory while the file keeps its
// last good state.
TEST_F(SqliteStoreTest, AFullDiskKeepsTheRunGoingInMemoryAndSpoilsNothingStored) {
  auto store = open();
  store->setInt("AAA_currency", 100);
  const std::string big(256 * 1024, 'z');

  LogCapture log;
  {
    // 256 KiB of text can't fit under a 64 KiB limit, so the first write fails for certain. The
    // limit is confined to this block so that the reopening below isn't held back by it.
    test::FileSizeLimit full(64 * 1024);
    store->setString("Player.Name", big);
    store->setInt("AAA_currency", 5);  // no longer attempted: one error line, not one per write
  }
  EXPECT_EQ(log.texts(LogLevel::Error).size(), 1u);
  EXPECT_EQ(log.count(LogLevel::Error, path), 1);
  EXPECT_FALSE(store->writable());
  EXPECT_EQ(store->getString("Player.Name"), big);  // the run still sees what it wrote
  EXPECT_EQ(store->getInt("AAA_currency"), 5);

  store.reset();
  EXPECT_EQ(test::integrityOf(path), "ok");
  store = open();
  // The file holds the 100 from before the failure; the 5 lived only in memory and went with the
  // store.
  EXPECT_EQ(store->getInt("AAA_currency"), 100);
  EXPECT_FALSE(store->hasKey("Player.Name"));
}

// Three rows have no counterpart among the store's types: 8589934592 is 2 to the power of 33,
// beyond a 32-bit integer, and the others are a blob and a NULL.
TEST_F(SqliteStoreTest, RowsItCannotHoldReadAsAbsentAndAreKeptInTheFile) {
  {
    auto store = open();
    store->setInt("kept", 1);
  }
  {
    // Added while no store is open, so that the next open has to read these rows.
    test::RawDatabase other(path);
    ASSERT_TRUE(
        other.exec("INSERT INTO prefs (key, value) VALUES ('wide', 8589934592), ('blob', x'00ff'), "
                   "('null', NULL)"));
  }
  LogCapture log;
  auto store = open();
  EXPECT_EQ(log.texts(LogLevel::Warning).size(), 3u);
  EXPECT_FALSE(store->hasKey("wide"));
  EXPECT_EQ(store->getInt("wide", -1), -1);
  // Only "kept" is listed; the three unreadable rows are left out though they are still in the
  // file.
  EXPECT_EQ(store->entries().size(), 1u);

  store->setInt("kept", 2);
  // Writing one of those keys keeps what it held under another name first, with an error line.
  store->setInt("wide", 3);
  EXPECT_EQ(log.count(LogLevel::Error, "kept as \"wide.unreadable\""), 1);
  store.reset();
  // Opened after the store is closed, to count rows the store itself would not list.
  test::RawDatabase raw(path);
  EXPECT_EQ(raw.scalar("SELECT value FROM prefs WHERE key = 'wide.unreadable'"), "8589934592");
  EXPECT_EQ(raw.scalar("SELECT value FROM prefs WHERE key = 'wide'"), "3");
  // The five are "kept", "blob", "null", the new "wide" and the copy of its old value.
  EXPECT_EQ(raw.scalar("SELECT count(*) FROM prefs"), "5");

  // A wipe means every key, these included.
  store = open();
  store->deleteAll();
  EXPECT_EQ(raw.scalar("SELECT count(*) FROM prefs"), "0");
}

}  // namespace
}  // namespace hp
