// bench-links: engine_prefs engine_core
// Preference store costs. Reads come from the in-memory mirror; an unchanged write must cost no
// more than a read; a changed write is a durable SQLite commit (WAL, synchronous=FULL), so its
// time is the fsync of the disk the folder is on: set HALFPIPE_BENCH_DIR to measure a real disk
// (the default temporary folder may be a RAM disk).
//
// Opening checks the file before the game trusts it: the quick check of the whole file and the
// full check of the prefs table. BM_OpenFullSave measures an open of a save holding every key the
// game writes and a leaderboard of many runs (one score per run); BM_SaveChecks the checks alone,
// beside the full check of the whole file, which grows faster than the leaderboard. The open must
// stay well under a frame.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/debug.h"
#include "engine/prefs/game_prefs.h"
#include "engine/prefs/sqlite_prefs_store.h"

namespace {

namespace fs = std::filesystem;

class BenchStore {
 public:
  BenchStore() {
    hp::Debug::setConsoleEnabled(false);
    const char* base = std::getenv("HALFPIPE_BENCH_DIR");
    dir_ = fs::path(base ? base : fs::temp_directory_path().string()) /
           ("halfpipe-prefs-bench-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    store_ = std::move(hp::SqlitePrefsStore::open((dir_ / "prefs.sqlite3").string()).store);
    for (int i = 0; i < 200; ++i) store_->setInt("AAA_key" + std::to_string(i), i);
    store_->setInt("AAA_currency", 1234);
  }
  ~BenchStore() {
    store_.reset();
    fs::remove_all(dir_);
  }
  hp::SqlitePrefsStore* get() { return store_.get(); }

 private:
  fs::path dir_;
  std::unique_ptr<hp::SqlitePrefsStore> store_;
};

void BM_GetHit(benchmark::State& state) {
  BenchStore bench;
  if (!bench.get()) return state.SkipWithError("cannot open the store");
  const std::string key = "AAA_currency";
  for (auto _ : state) benchmark::DoNotOptimize(bench.get()->getInt(key));
}
BENCHMARK(BM_GetHit);

void BM_SetUnchanged(benchmark::State& state) {
  BenchStore bench;
  if (!bench.get()) return state.SkipWithError("cannot open the store");
  const std::string key = "AAA_currency";
  const std::uint64_t before = bench.get()->writeCount();
  for (auto _ : state) bench.get()->setInt(key, 1234);
  if (bench.get()->writeCount() != before) state.SkipWithError("an unchanged write reached the file");
}
BENCHMARK(BM_SetUnchanged);

void BM_SetChangedDurable(benchmark::State& state) {
  BenchStore bench;
  if (!bench.get()) return state.SkipWithError("cannot open the store");
  const std::string key = "AAA_currency";
  std::int32_t value = 0;
  for (auto _ : state) bench.get()->setInt(key, ++value);
  if (!bench.get()->writable()) state.SkipWithError("a write failed");
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SetChangedDurable)->Unit(benchmark::kMicrosecond);

// A save as full as a long-played game makes it: every key the game writes (the settings, each
// rider's and scooter's attributes and bought flags, the trick shop, the clocks) and `runs` scores
// on the leaderboard, in the leaderboard's own layout.
class FullSave {
 public:
  explicit FullSave(int runs) {
    hp::Debug::setConsoleEnabled(false);
    const char* base = std::getenv("HALFPIPE_BENCH_DIR");
    dir_ = fs::path(base ? base : fs::temp_directory_path().string()) /
           ("halfpipe-full-save-bench-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    file_ = dir_ / "prefs.sqlite3";
    {
      auto store = std::move(hp::SqlitePrefsStore::open(file_.string(), sharedObjects()).store);
      if (!store) return;
      store->transaction([&] {
        for (const char* rider : {"Anna", "Dawn", "Dom", "Jai", "Kyle", "Lee", "Lucy"}) {
          for (const char* attribute : {"balance", "stamina"}) {
            store->setFloat(std::string("AAA_Players_") + rider + "_" + attribute, 3.0f);
          }
          store->setInt(std::string("AAA_") + rider, 1);
        }
        for (const char* scooter : {"Whirlwind", "Cyclone", "Tornado", "Hurricane"}) {
          store->setFloat(std::string("AAA_Scooters_") + scooter + "_Agility", 400.0f);
          store->setFloat(std::string("AAA_Scooters_") + scooter + "_Speed", 400.0f);
          store->setInt(std::string("AAA_") + scooter, 1);
        }
        for (int item = 0; item < 12; ++item) {
          for (const char* field : {"startingAmount", "amountLeft", "cost", "cooldown", "duration", "unlocked"}) {
            store->setInt("item_trick" + std::to_string(item) + "_" + field, item);
          }
        }
        for (int clock = 0; clock < 11; ++clock) {
          store->setString("PLAYER_CLOCK_" + std::to_string(clock), "638712345678901234");
        }
        store->setInt("AAA_currency", 123456);
      });
    }
    hp::sqlite::Database db;
    sqlite3* raw = nullptr;
    sqlite3_open_v2(file_.string().c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    db.reset(raw);
    const std::string scores =
        "BEGIN; CREATE TABLE leaderboard (id INTEGER PRIMARY KEY, board TEXT NOT NULL, score INTEGER NOT NULL,"
        " reported_at TEXT NOT NULL);"
        "CREATE INDEX leaderboard_by_board ON leaderboard (board, score DESC, id);"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
        std::to_string(runs) +
        ") INSERT INTO leaderboard (board, score, reported_at) SELECT 'scoreboard', (i * 7919) % 20000,"
        " '2026-01-01 12:00:00' FROM n; COMMIT;";
    sqlite3_exec(db.get(), scores.c_str(), nullptr, nullptr, nullptr);
    ok_ = sqlite3_get_autocommit(db.get()) != 0;
  }
  ~FullSave() { fs::remove_all(dir_); }
  static std::vector<std::string> sharedObjects() { return {"leaderboard", "leaderboard_by_board"}; }
  bool ok() const { return ok_; }
  const fs::path& file() const { return file_; }
  std::uintmax_t bytes() const { return fs::file_size(file_); }

 private:
  fs::path dir_;
  fs::path file_;
  bool ok_ = false;
};

void BM_OpenFullSave(benchmark::State& state) {
  FullSave save(static_cast<int>(state.range(0)));
  if (!save.ok()) return state.SkipWithError("cannot build the save");
  for (auto _ : state) {
    hp::OpenedPrefs opened = hp::openPrefsFile(save.file(), FullSave::sharedObjects());
    if (!opened.persistent) return state.SkipWithError("the save did not open");
    benchmark::DoNotOptimize(opened.store->getInt("AAA_currency"));
  }
  state.counters["file_KiB"] = static_cast<double>(save.bytes()) / 1024.0;
}
BENCHMARK(BM_OpenFullSave)->Arg(100)->Arg(10000)->Arg(100000)->ArgName("runs")->Unit(benchmark::kMillisecond);

// 0: what the store runs at open; 1: the full check of the whole file, for comparison.
void BM_SaveChecks(benchmark::State& state) {
  FullSave save(static_cast<int>(state.range(0)));
  if (!save.ok()) return state.SkipWithError("cannot build the save");
  sqlite3* raw = nullptr;
  sqlite3_open_v2(save.file().string().c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
  hp::sqlite::Database db(raw);
  const std::vector<const char*> checks =
      state.range(1) == 0 ? std::vector<const char*>{"PRAGMA quick_check", "PRAGMA integrity_check(prefs)"}
                          : std::vector<const char*>{"PRAGMA integrity_check"};
  for (auto _ : state) {
    for (const char* sql : checks) {
      hp::sqlite::Statement check = hp::sqlite::prepare(db.get(), sql);
      if (!check || sqlite3_step(check.get()) != SQLITE_ROW || hp::sqlite::columnText(check.get(), 0) != "ok") {
        return state.SkipWithError("a check did not pass");
      }
    }
  }
  state.SetLabel(state.range(1) == 0 ? "at open" : "whole file, full");
  state.counters["file_KiB"] = static_cast<double>(save.bytes()) / 1024.0;
}
BENCHMARK(BM_SaveChecks)
    ->ArgsProduct({{100, 10000, 100000}, {0, 1}})
    ->ArgNames({"runs", "whole"})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
