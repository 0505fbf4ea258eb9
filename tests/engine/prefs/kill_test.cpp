// A write that set() has returned from must survive the process being killed at any moment.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>

#include "engine/prefs/sqlite_prefs_store.h"
#include "tests/engine/prefs/raw_sqlite.h"
#include "tests/support/kill_harness.h"
#include "tests/support/scratch_dir.h"

namespace hp {
namespace {

// Counts up from the stored value, reporting each number once set() has returned.
[[noreturn]] void countForever(const std::string& path, int reportFd) {
  // Runs inside the child process, so it reports trouble through distinct exit statuses: 3 when
  // the store can't be opened, 4 when a write or its report fails.
  SqlitePrefsOpenResult opened = SqlitePrefsStore::open(path);
  if (!opened.store) ::_exit(3);
  // An absent counter reads as 0, so the first child to get this far starts at 1; a later one goes
  // on from whatever the file held, e.g. 42 after 41.
  for (std::int32_t value = opened.store->getInt("counter") + 1;; ++value) {
    opened.store->setInt("counter", value);
    // A store that is no longer writable may still hold the number in memory, so it must not be
    // reported as saved. The report comes after the write, never before it.
    if (!opened.store->writable() || ::write(reportFd, &value, sizeof value) != sizeof value) ::_exit(4);
  }
}

TEST(PrefsKillTest, EveryReportedWriteSurvivesSigkill) {
  test::ScratchDir dir;
  const std::string path = (dir / "prefs.sqlite3").string();
  std::mt19937 random(20261223);
  // A spread from 0 to 25 ms lets the kill land while the store is being opened as well as between
  // or during writes.
  std::uniform_int_distribution<int> lifetimeMicros(0, 25000);

  std::int32_t highest = 0;
  for (int round = 0; round < 50; ++round) {
    const test::KilledChild killed =
        test::runAndKill([&](int reportFd) { countForever(path, reportFd); }, lifetimeMicros(random), 0);
    const std::int32_t reported = killed.lastReported;
    ASSERT_TRUE(killed.killedBySignal) << "round " << round << ": the child stopped by itself, status "
                                       << killed.status;

    SqlitePrefsOpenResult reopened = SqlitePrefsStore::open(path);
    ASSERT_EQ(reopened.failure, PrefsOpenFailure::None) << "round " << round << ": " << reopened.reason;
    const std::int32_t stored = reopened.store->getInt("counter");
    // Not an equality: a child killed between setInt and its report leaves one number more in the
    // file, e.g. 42 stored with 41 reported.
    EXPECT_GE(stored, reported) << "round " << round;
    // The maximum over earlier rounds also checks a round whose child was killed before it could
    // report anything.
    EXPECT_GE(stored, highest) << "round " << round << ": a value went backwards";
    highest = std::max(highest, stored);
    reopened.store.reset();
    ASSERT_EQ(test::integrityOf(path), "ok") << "round " << round;
  }
  // Guards against an empty pass, where no child lived long enough to store a number.
  EXPECT_GT(highest, 0) << "no child ever got a write through";
}

}  // namespace
}  // namespace hp
