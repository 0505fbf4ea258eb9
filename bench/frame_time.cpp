// bench-links: engine_core
// Frame times of the real game in a 1280x720 window: a fixed replay of a session (the menu, a
// rewarded video, a City ride with tricks, a crash, the game-over panel) played by the game
// binary, once with every render thread of Mesa's software rasteriser and once with two
// (LP_NUM_THREADS=2, a small laptop or a virtual machine). Reports p50, p95, p99 and max, the
// slowest frame after the first, and, in runs with --pass-times, the mean milliseconds of each
// render pass.
//
// Needs a display: run under xvfb-run -s "-screen 0 1280x720x24". HALFPIPE_BINARY picks another
// build of the game (to compare two builds), HALFPIPE_BENCH_FRAMES shortens the run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>

namespace {

std::filesystem::path gameBinary() {
  if (const char* chosen = std::getenv("HALFPIPE_BINARY")) return chosen;
  // The game is built beside the benchmarks: <build>/app/halfpipe next to <build>/bench/.
  return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "app" / "halfpipe";
}

std::filesystem::path replayFile() { return std::filesystem::path(__FILE__).parent_path() / "data" / "city_run.txt"; }

int frames() {
  const char* chosen = std::getenv("HALFPIPE_BENCH_FRAMES");
  return chosen ? std::max(2, std::atoi(chosen)) : 2700;
}

struct RunFigures {
  std::map<std::string, double> values;
  bool ok = false;
};

// "frame time ms: p50 13.20 p95 ..." and "pass ms (mean/p99): prepare 0.20/0.31 ..." lines.
void parseLine(const std::string& line, RunFigures& out) {
  std::istringstream words(line);
  std::string word;
  if (line.rfind("frame time ms:", 0) == 0) {
    words >> word >> word >> word;
    std::string name;
    double value = 0;
    while (words >> name >> value) out.values[name] = value;
    out.ok = true;
  } else if (line.rfind("first frame ms:", 0) == 0) {
    double first = 0, after = 0;
    if (std::sscanf(line.c_str(), "first frame ms: %lf, slowest after it: %lf", &first, &after) == 2) {
      out.values["first"] = first;
      out.values["max_after_first"] = after;
    }
  } else if (line.rfind("pass ms (mean/p99):", 0) == 0) {
    words >> word >> word >> word;
    std::string name, pair;
    while (words >> name >> pair) {
      double mean = 0, p99 = 0;
      if (std::sscanf(pair.c_str(), "%lf/%lf", &mean, &p99) == 2) out.values[name + "_ms"] = mean;
    }
  } else if (line.rfind("peak memory:", 0) == 0) {
    double mb = 0;
    if (std::sscanf(line.c_str(), "peak memory: %lf MB", &mb) == 1) out.values["peak_mb"] = mb;
  }
}

RunFigures runGame(int threads, bool passTimes) {
  const auto dataDir = std::filesystem::temp_directory_path() / "halfpipe-bench-frame-time";
  std::filesystem::remove_all(dataDir);
  std::filesystem::create_directories(dataDir);
  // The replay was recorded with these: no tutorial, every trick owned.
  std::string command = (threads > 0 ? "LP_NUM_THREADS=" + std::to_string(threads) + " " : std::string()) +
                        gameBinary().string() + " --quiet --stats --seed 6 --width 1280 --height 720 --frames " +
                        std::to_string(frames()) + " --replay '" + replayFile().string() + "' --data-dir '" +
                        dataDir.string() + "'";
  for (const char* pref : {"AAA_Tutorial=0", "AAA_Horizontal=1", "AAA_No Footer=1", "AAA_Superman=1", "AAA_Tail Grab=1",
                           "AAA_One Hander=1", "AAA_Tail Spin=1", "AAA_No Hander=1"}) {
    command += std::string(" --set-pref '") + pref + "'";
  }
  if (passTimes) command += " --pass-times";
  command += " 2>/dev/null";
  RunFigures figures;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return figures;
  char line[1024];
  while (std::fgets(line, sizeof line, pipe)) parseLine(line, figures);
  if (pclose(pipe) != 0) figures.ok = false;
  std::filesystem::remove_all(dataDir);
  return figures;
}

void run(benchmark::State& state, bool passTimes) {
  if (!std::filesystem::exists(gameBinary())) return state.SkipWithError("the halfpipe binary is not built");
  if (!std::getenv("DISPLAY")) return state.SkipWithError("no display: run under xvfb-run");
  const int threads = int(state.range(0));
  RunFigures figures;
  for (auto _ : state) {
    figures = runGame(threads, passTimes);
    if (!figures.ok) return state.SkipWithError("the game did not finish its run");
  }
  for (const auto& [name, value] : figures.values) state.counters[name] = value;
}

// Argument: LP_NUM_THREADS, 0 for the rasteriser's own choice (every core).
void BM_FrameTime(benchmark::State& state) { run(state, false); }
void BM_FramePasses(benchmark::State& state) { run(state, true); }

BENCHMARK(BM_FrameTime)->ArgName("threads")->Arg(0)->Arg(2)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_FramePasses)->ArgName("threads")->Arg(0)->Arg(2)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
