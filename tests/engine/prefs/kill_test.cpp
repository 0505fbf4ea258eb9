// A write that set() has returned from must survive the process being killed at any moment.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>

#include "engine/prefs/sqlite_prefs_store.h"
#include "tests/engine/prefs/raw_sqlite.h"
#include "tests/engine/prefs/scratch_dir.h"

namespace hp {
namespace {

// Counts up from the stored value, reporting each number once set() has returned.
[[noreturn]] void countForever(const std::string& path, int reportFd) {
  SqlitePrefsOpenResult opened = SqlitePrefsStore::open(path);
  if (!opened.store) ::_exit(3);
  for (std::int32_t value = opened.store->getInt("counter") + 1;; ++value) {
    opened.store->setInt("counter", value);
    if (!opened.store->writable() || ::write(reportFd, &value, sizeof value) != sizeof value) ::_exit(4);
  }
}

// Every number the child reported, the last one complete.
std::int32_t lastReported(int readFd) {
  std::int32_t last = 0;
  std::string pending;
  char buffer[4096];
  for (ssize_t got; (got = ::read(readFd, buffer, sizeof buffer)) > 0;) {
    pending.append(buffer, static_cast<std::size_t>(got));
    const std::size_t whole = pending.size() / sizeof last * sizeof last;
    if (whole >= sizeof last) std::memcpy(&last, pending.data() + whole - sizeof last, sizeof last);
    pending.erase(0, whole);
  }
  return last;
}

TEST(PrefsKillTest, EveryReportedWriteSurvivesSigkill) {
  test::ScratchDir dir;
  const std::string path = (dir / "prefs.sqlite3").string();
  std::mt19937 random(20261223);
  std::uniform_int_distribution<int> lifetimeMicros(0, 25000);

  std::int32_t highest = 0;
  for (int round = 0; round < 50; ++round) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(fds[0]);
      countForever(path, fds[1]);
    }
    ::close(fds[1]);
    ::usleep(static_cast<useconds_t>(lifetimeMicros(random)));
    ::kill(child, SIGKILL);
    const std::int32_t reported = lastReported(fds[0]);
    ::close(fds[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round << ": the child stopped by itself, status " << status;

    SqlitePrefsOpenResult reopened = SqlitePrefsStore::open(path);
    ASSERT_EQ(reopened.failure, PrefsOpenFailure::None) << "round " << round << ": " << reopened.reason;
    const std::int32_t stored = reopened.store->getInt("counter");
    EXPECT_GE(stored, reported) << "round " << round;
    EXPECT_GE(stored, highest) << "round " << round << ": a value went backwards";
    highest = std::max(highest, stored);
    reopened.store.reset();
    ASSERT_EQ(test::integrityOf(path), "ok") << "round " << round;
  }
  EXPECT_GT(highest, 0) << "no child ever got a write through";
}

}  // namespace
}  // namespace hp
