// bench-links: engine_prefs engine_core
// Preference store costs. Reads come from the in-memory mirror; an unchanged write must cost no
// more than a read; a changed write is a durable SQLite commit (WAL, synchronous=FULL), so its
// time is the fsync of the disk the folder is on: set HALFPIPE_BENCH_DIR to measure a real disk
// (the default temporary folder may be a RAM disk).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/debug.h"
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

}  // namespace

BENCHMARK_MAIN();
