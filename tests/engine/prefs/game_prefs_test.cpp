// Opening the game's store: where it lives, what happens to a file that is not a usable store,
// and how the game keeps running when nothing can be written.
#include "engine/prefs/game_prefs.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/prefs/prefs_location.h"
#include "engine/prefs/sqlite_prefs_store.h"
#include "tests/engine/prefs/file_size_limit.h"
#include "tests/engine/prefs/raw_sqlite.h"
#include "tests/support/log_capture.h"
#include "tests/support/scratch_dir.h"

namespace hp {
namespace {

namespace fs = std::filesystem;
using test::LogCapture;

// What the leaderboard keeps in the file.
const std::vector<std::string> kSharedObjects{"leaderboard", "leaderboard_by_board"};

// Each case lists the override, the XDG data home, the home folder and whether the platform is
// macOS. The override is used exactly as given, while the other sources get "halfpipe" appended.
// With nothing to go on the result is an empty path.
TEST(PrefsLocation, FollowsTheOverrideThenThePlatformsDataFolder) {
  struct Case {
    const char* what;
    PrefsLocationInputs inputs;
    const char* expected;
  };
  const Case cases[] = {
      {"override wins", {"/srv/data", "/xdg", "/home/ann", false}, "/srv/data"},
      {"XDG data home", {"", "/xdg", "/home/ann", false}, "/xdg/halfpipe"},
      {"default XDG folder", {"", "", "/home/ann", false}, "/home/ann/.local/share/halfpipe"},
      {"relative XDG is ignored", {"", "xdg", "/home/ann", false}, "/home/ann/.local/share/halfpipe"},
      {"macOS", {"", "/xdg", "/Users/ann", true}, "/Users/ann/Library/Application Support/halfpipe"},
      {"override on macOS", {"/srv/data", "", "/Users/ann", true}, "/srv/data"},
      {"no home", {"", "", "", false}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(prefsDirectory(c.inputs), fs::path(c.expected)) << c.what;
}

TEST(GamePrefs, CreatesItsFolderForTheUserOnlyAndKeepsWritesThere) {
  test::ScratchDir dir;
  // Two levels are missing, so both have to be created, and both are checked for permissions
  // below.
  const fs::path data = dir / "new" / "halfpipe";
  {
    // The inner scope closes the store before the file is opened a second time, so the 75 read
    // back must come from disk.
    OpenedPrefs opened = openGamePrefs(data.string(), {});
    ASSERT_TRUE(opened.persistent);
    EXPECT_EQ(opened.file, data / "prefs.sqlite3");
    opened.store->setInt("AAA_currency", 75);
  }
  // Masking leaves the read, write and execute bits, which must be set for the owner and clear for
  // group and others.
  EXPECT_EQ(fs::status(data).permissions() & fs::perms::all, fs::perms::owner_all);
  EXPECT_EQ(fs::status(dir / "new").permissions() & fs::perms::all, fs::perms::owner_all);
  EXPECT_EQ(openGamePrefs(data.string(), {}).store->getInt("AAA_currency"), 75);
}

TEST(GamePrefs, ShareTheFileWithOtherTablesAndNeverTouchesThem) {
  test::ScratchDir dir;
  const fs::path file = dir / "prefs.sqlite3";
  {
    // The leaderboard gets there first: its table and index exist before the store opens the file,
    // and the store must add its own table beside them.
    test::RawDatabase board(file.string());
    ASSERT_TRUE(board.exec("CREATE TABLE leaderboard (id INTEGER PRIMARY KEY, board TEXT, score INTEGER)"));
    ASSERT_TRUE(board.exec("CREATE INDEX leaderboard_by_board ON leaderboard (board, score DESC, id)"));
    ASSERT_TRUE(board.exec("INSERT INTO leaderboard (board, score) VALUES ('scoreboard', 7500)"));
  }
  {
    LogCapture log;
    OpenedPrefs opened = openPrefsFile(file, kSharedObjects);
    ASSERT_TRUE(opened.persistent);
    EXPECT_TRUE(log.texts(LogLevel::Error).empty());
    opened.store->setInt("Player.BestScore", 7500);
    // Clears the store's keys only. The score of 7500 read below is the leaderboard's row, since
    // Player.BestScore is gone by then.
    opened.store->deleteAll();
    opened.store->setString("Player.Name", "Ann");
  }
  test::RawDatabase raw(file.string());
  EXPECT_EQ(raw.scalar("SELECT score FROM leaderboard"), "7500");
  EXPECT_EQ(raw.scalar("SELECT value FROM prefs WHERE key = 'Player.Name'"), "Ann");
  // WAL mode is recorded in the database file, so a fresh connection sees what the store chose.
  EXPECT_EQ(raw.scalar("PRAGMA journal_mode"), "wal");
}

// Files that are not a usable store, with the -wal/-shm files found beside them.
struct DamagedCase {
  // Becomes part of the test's name, so it has to be unique and made of letters and digits.
  const char* what;
  // Builds the file at the given path. It can fail or skip with googletest macros, which the
  // caller has to check for.
  void (*make)(const fs::path& file);
};

// A small linear congruential generator, so the same seed gives the same bytes in every run.
// Unsigned overflow wraps by definition, and the shift skips the low bits, which repeat quickly in
// such generators.
std::string garbage(std::size_t size, unsigned seed) {
  std::string bytes(size, '\0');
  for (char& b : bytes) b = static_cast<char>((seed = seed * 1103515245u + 12345u) >> 16);
  return bytes;
}

void makeGarbage(const fs::path& file) {
  test::writeBytes(file, garbage(4096, 1));
  test::writeBytes(file.string() + "-wal", garbage(1000, 2));
  test::writeBytes(file.string() + "-shm", garbage(32768, 3));
}

void makeTruncated(const fs::path& file) {
  {
    // Closing the store at the end of this scope brings the rows into the main file, so that the
    // cut below removes real pages.
    SqlitePrefsOpenResult opened = SqlitePrefsStore::open(file.string());
    ASSERT_TRUE(opened.store);
    opened.store->transaction([&] {
      for (int i = 0; i < 2000; ++i) opened.store->setString("key " + std::to_string(i), std::string(200, 'v'));
    });
  }
  // The values alone take 400,000 bytes, so a third of the file still starts with a valid header
  // but lacks most of its pages.
  fs::resize_file(file, fs::file_size(file) / 3);
}

void makeForeignTable(const fs::path& file) {
  test::RawDatabase other(file.string());
  // The table has the name the store uses but other columns, so the name alone must not be taken
  // as proof of ownership.
  ASSERT_TRUE(other.exec("CREATE TABLE prefs (id INTEGER PRIMARY KEY, setting BLOB)"));
  ASSERT_TRUE(other.exec("INSERT INTO prefs (setting) VALUES (x'00ff')"));
}

void makeOtherProgramsFile(const fs::path& file) {
  test::RawDatabase other(file.string());
  // This file declares another owner in its header; the next case carries no such mark and can be
  // told apart only by its tables.
  ASSERT_TRUE(other.exec("PRAGMA application_id = 305419896"));
  ASSERT_TRUE(other.exec("CREATE TABLE contacts (name TEXT, phone TEXT)"));
}

void makeOtherProgramsDatabase(const fs::path& file) {
  test::RawDatabase other(file.string());
  ASSERT_TRUE(other.exec("CREATE TABLE contacts (name TEXT, phone TEXT)"));
  ASSERT_TRUE(other.exec("INSERT INTO contacts VALUES ('Ann', '555')"));
}

// Our own store, then something added to it from outside.
void makeStoreWith(const fs::path& file, const char* sql) {
  {
    // The store is closed again before the SQL runs, and the row gives the added object something
    // to act on.
    SqlitePrefsOpenResult opened = SqlitePrefsStore::open(file.string());
    ASSERT_TRUE(opened.store);
    opened.store->setInt("AAA_currency", 1000);
  }
  ASSERT_TRUE(test::RawDatabase(file.string()).exec(sql)) << sql;
}

void makeTrigger(const fs::path& file) {
  // The update has no WHERE clause, so saving one key would overwrite the value of every key with
  // 0.
  makeStoreWith(file, "CREATE TRIGGER reset AFTER UPDATE ON prefs BEGIN UPDATE prefs SET value = 0; END");
}
void makeView(const fs::path& file) { makeStoreWith(file, "CREATE VIEW coins AS SELECT value FROM prefs"); }
void makeUniqueValueIndex(const fs::path& file) {
  // Under this index two keys could not hold the same value, so an ordinary write could fail.
  makeStoreWith(file, "CREATE UNIQUE INDEX one_of_each ON prefs (value)");
}
// A shared name does not make an object shared when it is on the prefs table.
void makeIndexOnPrefsUnderASharedName(const fs::path& file) {
  makeStoreWith(file, "CREATE INDEX leaderboard_by_board ON prefs (value)");
}

// A virtual table under the leaderboard's name is no table the leaderboard can keep scores in.
void makeVirtualTableUnderASharedName(const fs::path& file) {
  // Skipping returns from this helper only; the test body has to ask IsSkipped() itself.
  if (!sqlite3_compileoption_used("ENABLE_DBSTAT_VTAB")) GTEST_SKIP() << "this SQLite has no dbstat table";
  makeStoreWith(file, "CREATE VIRTUAL TABLE leaderboard USING dbstat");
}

// Bytes of the header that SQLite reads as "unsupported file format" or as a read-only file.
void patchHeader(const fs::path& file, std::size_t offset, char byte) {
  // A harmless statement, used to get a sound, closed store whose bytes can then be edited.
  makeStoreWith(file, "PRAGMA user_version = 1");
  std::string bytes = test::readBytes(file);
  bytes[offset] = byte;
  test::writeBytes(file, bytes);
}
// Offset 47 is the low byte of the schema format number, and SQLite knows formats 1 to 4.
void makeUnknownSchemaFormat(const fs::path& file) { patchHeader(file, 47, 5); }
// Offset 18 is the write version, 1 for a rollback journal and 2 for WAL. A higher one makes
// SQLite treat the file as read-only.
void makeUnknownWriteVersion(const fs::path& file) { patchHeader(file, 18, 3); }

// One flipped bit in the key of a row of the prefs table (not in its index): the quick check
// passes, and the key would read as absent at every start.
void makeFlippedKeyBit(const fs::path& file) {
  makeStoreWith(file, "PRAGMA user_version = 1");
  test::RawDatabase raw(file.string());
  const long page = std::stol(raw.scalar("SELECT rootpage FROM sqlite_master WHERE name = 'prefs'"));
  const long pageSize = std::stol(raw.scalar("PRAGMA page_size"));
  ASSERT_EQ(raw.scalar("PRAGMA quick_check"), "ok");
  std::string bytes = test::readBytes(file);
  // Pages are numbered from 1, so page 2 of 4096 bytes starts at offset 4096. Searching from the
  // table's page skips copies of the key on earlier pages.
  const std::size_t at = bytes.find("AAA_currency", static_cast<std::size_t>((page - 1) * pageSize));
  // Also fails when the key is not found, as npos is larger than any offset.
  ASSERT_LT(at, static_cast<std::size_t>(page * pageSize)) << "the key is not on the table's page";
  // Turns the "c" into a "b", so the row now reads AAA_burrency while the index still holds
  // AAA_currency.
  bytes[at + 4] ^= 0x01;
  test::writeBytes(file, bytes);
  // The quick check does not compare index entries with table rows, so it still passes; the store
  // has to notice the mismatch some other way.
  ASSERT_EQ(test::RawDatabase(file.string()).scalar("PRAGMA quick_check"), "ok");
}

// The set-aside database files in `dir` (their -wal/-shm companions not counted).
std::vector<fs::path> damagedCopies(const fs::path& dir) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    if (name.rfind("prefs.sqlite3.damaged-", 0) == 0 && name.find("-wal") == std::string::npos &&
        name.find("-shm") == std::string::npos) {
      found.push_back(entry.path());
    }
  }
  return found;
}

class DamagedFile : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedFile, IsMovedAsideWithItsLogsAndAFreshStoreStarts) {
  test::ScratchDir dir;
  const fs::path file = dir / "prefs.sqlite3";
  GetParam().make(file);
  // A fatal assertion or a skip inside make() ends that helper but not this test, which would go
  // on with a half-built file.
  if (HasFatalFailure() || IsSkipped()) return;
  // Read before the store opens the file, since opening could already change it.
  const std::string original = test::readBytes(file);
  const bool hadWal = fs::exists(file.string() + "-wal");
  const std::string originalWal = hadWal ? test::readBytes(file.string() + "-wal") : "";

  LogCapture log;
  OpenedPrefs opened = openPrefsFile(file, kSharedObjects);
  ASSERT_TRUE(opened.persistent);

  const std::vector<fs::path> asides = damagedCopies(dir.path());
  ASSERT_EQ(asides.size(), 1u);
  const fs::path& aside = asides.front();
  EXPECT_TRUE(test::readBytes(aside) == original);  // set aside untouched, for whoever wants to look
  if (hadWal) {
    // A write-ahead log belongs to the database it was written for, so it has to move along under
    // the matching name.
    EXPECT_TRUE(test::readBytes(aside.string() + "-wal") == originalWal);
  }

  const auto errors = log.texts(LogLevel::Error);
  // One error in total, naming both the original path and the new one, so the reader knows where
  // the old data went.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find(file.string()), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find(aside.string()), std::string::npos) << errors[0];
  // The player is told too, not only the log.
  ASSERT_EQ(opened.notices.size(), 1u);
  EXPECT_NE(opened.notices[0].find(aside.string()), std::string::npos) << opened.notices[0];

  // Nothing is carried over from the damaged file, not even rows that could still be read.
  EXPECT_TRUE(opened.store->entries().empty());
  opened.store->setInt("AAA_currency", 10);
  // Closes the store so the integrity check and the reopening below see a finished file.
  opened.store.reset();
  EXPECT_EQ(test::integrityOf(file.string()), "ok");
  EXPECT_EQ(openPrefsFile(file, {}).store->getInt("AAA_currency"), 10);
}

INSTANTIATE_TEST_SUITE_P(
    GamePrefs, DamagedFile,
    ::testing::Values(
        DamagedCase{"Garbage", makeGarbage}, DamagedCase{"Truncated", makeTruncated},
        DamagedCase{"ForeignPrefsTable", makeForeignTable}, DamagedCase{"OtherProgramsFile", makeOtherProgramsFile},
        DamagedCase{"OtherProgramsDatabase", makeOtherProgramsDatabase}, DamagedCase{"Trigger", makeTrigger},
        DamagedCase{"View", makeView}, DamagedCase{"UniqueValueIndex", makeUniqueValueIndex},
        DamagedCase{"IndexOnPrefsUnderASharedName", makeIndexOnPrefsUnderASharedName},
        DamagedCase{"VirtualTableUnderASharedName", makeVirtualTableUnderASharedName},
        DamagedCase{"UnknownSchemaFormat", makeUnknownSchemaFormat},
        DamagedCase{"UnknownWriteVersion", makeUnknownWriteVersion}, DamagedCase{"FlippedKeyBit", makeFlippedKeyBit}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(GamePrefs, AFolderThatCannotBeCreatedMeansAnInMemoryStore) {
  test::ScratchDir dir;
  // A regular file in the middle of the path makes creating the folder fail whatever the user's
  // rights.
  test::writeBytes(dir / "blocker", "a file where the folder should be");
  LogCapture log;
  OpenedPrefs opened = openGamePrefs((dir / "blocker" / "halfpipe").string(), {});
  EXPECT_FALSE(opened.persistent);
  EXPECT_EQ(log.count(LogLevel::Error, "in-memory store"), 1);
  opened.store->setInt("AAA_currency", 3);  // the run goes on
  EXPECT_EQ(opened.store->getInt("AAA_currency"), 3);
}

TEST(GamePrefs, AReadOnlyFolderMeansAnInMemoryStore) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
  test::ScratchDir dir;
  const fs::path locked = dir / "locked";
  fs::create_directory(locked);
  // The owner may list and enter the folder but not create files in it.
  fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
  LogCapture log;
  OpenedPrefs opened = openPrefsFile(locked / "prefs.sqlite3", {});
  EXPECT_FALSE(opened.persistent);
  EXPECT_EQ(log.count(LogLevel::Error, "cannot write"), 1);
  opened.store->setString("Player.Name", "Ann");
  EXPECT_EQ(opened.store->getString("Player.Name"), "Ann");
}

TEST(GamePrefs, AStoreThatCannotBeWrittenKeepsItsKeysForTheRunAndLosesNothing) {
  test::ScratchDir dir;
  const fs::path file = dir / "prefs.sqlite3";
  openPrefsFile(file, {}).store->setInt("AAA_currency", 500);
  const std::string before = test::readBytes(file);

  LogCapture log;
  {
    // With a limit of 0 any write that would extend or change a file fails, for the whole process.
    // `opened` is declared later and so destroyed first, which means closing the store happens
    // under the limit too.
    test::FileSizeLimit full(0);
    OpenedPrefs opened = openPrefsFile(file, {});
    EXPECT_FALSE(opened.persistent);
    EXPECT_EQ(log.count(LogLevel::Error, "cannot write " + file.string()), 1);
    // The saved keys are still readable, so the fallback store starts with the file's contents
    // rather than empty.
    EXPECT_EQ(opened.store->getInt("AAA_currency"), 500);
    // Changes the copy in memory only; the file must still hold 500 after the run.
    opened.store->setInt("AAA_currency", 0);
  }
  EXPECT_TRUE(test::readBytes(file) == before);
  EXPECT_TRUE(damagedCopies(dir.path()).empty()) << "a good file is never set aside";
  EXPECT_EQ(openPrefsFile(file, {}).store->getInt("AAA_currency"), 500);
}

}  // namespace
}  // namespace hp
