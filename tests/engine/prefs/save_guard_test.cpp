// What the game does with a save it must not use as it finds it: something other than a plain
// file at its path, a save another copy of the game holds, a save it can only read.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/prefs/game_prefs.h"
#include "engine/prefs/sqlite_prefs_store.h"
#include "tests/support/kill_harness.h"
#include "tests/support/log_capture.h"
#include "tests/support/scratch_dir.h"

namespace hp {
namespace {

namespace fs = std::filesystem;
using test::LogCapture;

void storeBalance(const fs::path& file, std::int32_t coins) {
  OpenedPrefs opened = openPrefsFile(file, {});
  ASSERT_TRUE(opened.persistent);
  opened.store->setInt("AAA_currency", coins);
}

bool anythingAside(const fs::path& dir) {
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.path().filename().string().find(".damaged-") != std::string::npos) return true;
  }
  return false;
}

struct NotAPlainFileCase {
  const char* what;
  const char* at;  // the name in the folder that is not a plain file
  void (*make)(const fs::path& where, const fs::path& elsewhere);
};

class NotAPlainFile : public ::testing::TestWithParam<NotAPlainFileCase> {};

// Opening a FIFO would hang the game; following a link would write, or rename, another file.
TEST_P(NotAPlainFile, IsNeitherOpenedNorMovedAndTheRunSavesNothing) {
  test::ScratchDir dir;
  const fs::path file = dir / "prefs.sqlite3";
  const fs::path elsewhere = dir / "elsewhere.sqlite3";
  storeBalance(elsewhere, 700);
  const std::string elsewhereBytes = test::readBytes(elsewhere);
  GetParam().make(dir / GetParam().at, elsewhere);
  const auto kind = fs::symlink_status(dir / GetParam().at).type();

  LogCapture log;
  OpenedPrefs opened = openPrefsFile(file, {});
  EXPECT_FALSE(opened.persistent);
  EXPECT_EQ(log.count(LogLevel::Error, "refusing " + (dir / GetParam().at).string()), 1);
  ASSERT_EQ(opened.notices.size(), 1u);
  EXPECT_NE(opened.notices[0].find("Nothing will be saved"), std::string::npos);

  opened.store->setInt("AAA_currency", 5);  // the run goes on, in memory
  EXPECT_EQ(opened.store->getInt("AAA_currency"), 5);
  EXPECT_EQ(fs::symlink_status(dir / GetParam().at).type(), kind);
  EXPECT_FALSE(anythingAside(dir.path()));
  EXPECT_TRUE(test::readBytes(elsewhere) == elsewhereBytes);
}

INSTANTIATE_TEST_SUITE_P(
    SaveGuard, NotAPlainFile,
    ::testing::Values(
        NotAPlainFileCase{"Fifo", "prefs.sqlite3",
                          [](const fs::path& at, const fs::path&) { ::mkfifo(at.c_str(), 0600); }},
        NotAPlainFileCase{"Folder", "prefs.sqlite3",
                          [](const fs::path& at, const fs::path&) { fs::create_directory(at); }},
        NotAPlainFileCase{"LinkToAnotherSave", "prefs.sqlite3",
                          [](const fs::path& at, const fs::path& other) { fs::create_symlink(other, at); }},
        NotAPlainFileCase{
            "DanglingLink", "prefs.sqlite3",
            [](const fs::path& at, const fs::path& other) { fs::create_symlink(other.string() + "-x", at); }},
        NotAPlainFileCase{"LinkAsTheLog", "prefs.sqlite3-wal",
                          [](const fs::path& at, const fs::path& other) { fs::create_symlink(other, at); }},
        NotAPlainFileCase{"LinkAsTheLock", "prefs.sqlite3.lock",
                          [](const fs::path& at, const fs::path& other) { fs::create_symlink(other, at); }}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(SaveGuard, ASecondCopyOfTheGameRunsOnACopyAndSavesNothing) {
  test::ScratchDir dir;
  const fs::path file = dir / "prefs.sqlite3";
  OpenedPrefs first = openPrefsFile(file, {});
  ASSERT_TRUE(first.persistent);
  first.store->setInt("AAA_currency", 1000);

  LogCapture log;
  OpenedPrefs second = openPrefsFile(file, {});
  EXPECT_FALSE(second.persistent);
  EXPECT_EQ(log.count(LogLevel::Error, "another copy of the game is using"), 1);
  ASSERT_EQ(second.notices.size(), 1u);
  EXPECT_NE(second.notices[0].find("another copy of the game"), std::string::npos) << second.notices[0];
  EXPECT_EQ(second.store->getInt("AAA_currency"), 1000);  // the player's save, as it stood

  // Each adds a run's coins; only the first one's reach the file.
  second.store->setInt("AAA_currency", 1000 + 667);
  first.store->setInt("AAA_currency", 1000 + 648);
  second.store.reset();
  first.store.reset();
  OpenedPrefs after = openPrefsFile(file, {});
  ASSERT_TRUE(after.persistent) << "the lock went with the first store";
  EXPECT_EQ(after.store->getInt("AAA_currency"), 1648);
}

TEST(SaveGuard, AKilledGameLeavesNoLockBehind) {
  test::ScratchDir dir;
  const fs::path file = dir / "prefs.sqlite3";
  // Killed once it holds the save, however long a loaded machine takes to get it there.
  const test::KilledChild killed = test::runAndKillOnceReported(
      [&](int reportFd) {
        OpenedPrefs opened = openPrefsFile(file, {});
        const std::int32_t held = opened.persistent ? 1 : 2;
        if (::write(reportFd, &held, sizeof held) != sizeof held) ::_exit(3);
        for (;;) ::pause();
      },
      1000, 0);
  ASSERT_TRUE(killed.killedBySignal);
  ASSERT_EQ(killed.lastReported, 1) << "the child did not get the save";
  EXPECT_TRUE(fs::exists(dir / "prefs.sqlite3.lock"));

  OpenedPrefs opened = openPrefsFile(file, {});
  EXPECT_TRUE(opened.persistent);
  EXPECT_TRUE(opened.notices.empty());
}

// A reader of a WAL database would create its log files with the database file's permissions;
// from a read-only save they would stay read-only after the player made the save writable again.
TEST(SaveGuard, ReadingASaveItCannotWriteCreatesNoFiles) {
  test::ScratchDir dir;
  const fs::path file = dir / "prefs.sqlite3";
  storeBalance(file, 321);
  ASSERT_FALSE(fs::exists(dir / "prefs.sqlite3-shm"));
  fs::permissions(file, fs::perms::owner_read);

  const std::vector<PrefsEntry> entries = SqlitePrefsStore::readOnlySnapshot(file.string());
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].value, PrefsValue(321));
  EXPECT_FALSE(fs::exists(dir / "prefs.sqlite3-shm"));
  EXPECT_FALSE(fs::exists(dir / "prefs.sqlite3-wal"));
}

}  // namespace
}  // namespace hp
