// bench-links: engine_core
// Start-up of the real game binary to its first presented frame, as the binary itself reports
// it ("First frame presented N ms after start", measured from before main). Needs a display:
// run it under xvfb-run with LIBGL_ALWAYS_SOFTWARE=1.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

std::filesystem::path gameBinary() {
  // The game is built beside the benchmarks: <build>/app/halfpipe next to <build>/bench/.
  return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "app" / "halfpipe";
}

void BM_StartupToFirstFrame(benchmark::State& state) {
  const auto binary = gameBinary();
  if (!std::filesystem::exists(binary)) {
    state.SkipWithError("the halfpipe binary is not built");
    return;
  }
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("no display: run under xvfb-run");
    return;
  }
  // A save folder of its own, so measuring never touches the player's.
  const auto dataDir = std::filesystem::temp_directory_path() / "halfpipe-bench-startup";
  std::filesystem::create_directories(dataDir);
  double total = 0, worst = 0;
  int runs = 0;
  for (auto _ : state) {
    const std::string command =
        binary.string() + " --scene DisplayTest --frames 1 --data-dir " + dataDir.string() + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
      state.SkipWithError("could not start the game");
      return;
    }
    char line[512];
    double ms = -1;
    while (std::fgets(line, sizeof line, pipe)) std::sscanf(line, "First frame presented %lf ms", &ms);
    const int status = pclose(pipe);
    if (status != 0 || ms < 0) {
      state.SkipWithError("the game did not present a frame");
      return;
    }
    total += ms;
    worst = std::max(worst, ms);
    ++runs;
  }
  state.counters["first_frame_ms"] = total / runs;
  state.counters["worst_first_frame_ms"] = worst;
}
BENCHMARK(BM_StartupToFirstFrame)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
