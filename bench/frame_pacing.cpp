// bench-links: platform_timing engine_core
// Frame pacing on the real clock: 600 frames at a target rate with a few milliseconds of work
// each, as the desktop loop runs them. Counters: the mean frame interval and its error from
// the target, and the worst single interval.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "platform/timing/frame_pacer.h"

namespace {

void busyFor(double seconds) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < until) {
  }
}

void BM_FramePacing(benchmark::State& state) {
  const int rate = int(state.range(0));
  constexpr int kFrames = 600;
  for (auto _ : state) {
    hp::platform::FramePacer pacer;
    pacer.waitForNextFrame(rate);
    const auto start = std::chrono::steady_clock::now();
    double worst = 0;
    for (int i = 0; i < kFrames; ++i) {
      busyFor(0.004);
      worst = std::max(worst, pacer.waitForNextFrame(rate));
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double meanMs = seconds / kFrames * 1000.0;
    const double targetMs = 1000.0 / rate;
    state.counters["mean_interval_ms"] = meanMs;
    state.counters["target_ms"] = targetMs;
    state.counters["error_pct"] = (meanMs - targetMs) / targetMs * 100.0;
    state.counters["worst_interval_ms"] = worst * 1000.0;
  }
}
BENCHMARK(BM_FramePacing)->Arg(60)->Arg(30)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
