// bench-links: content_scenes content_autoplay game_replay engine
// What recording every run costs: the game scene's whole frame as the headless runner steps it
// (the bot riding, the run recorded), the recorder's own share of it (the pose, the score and the
// input of one frame), and the size of a minute of recording as the replay file keeps it.
#include <benchmark/benchmark.h>

#include "content/autoplay/autoplay_bot.h"
#include "content/scenes/game_scenes.h"
#include "engine/core/debug.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "game/gameflow/xp_game_manager.h"
#include "game/persistence/aaa_settings.h"
#include "game/replay/run_file.h"
#include "game/replay/run_recorder.h"
#include "game/replay/run_replays.h"

namespace hp {
namespace {

struct Session {
  World world{9};

  Session() {
    Debug::setConsoleEnabled(false);
    QuorvelStudio::AAASettings::resetForTesting();
    content::registerGameScenes(world, {});
    world.get<InputSystem>().addSource(content::makeAutoplayBot(9));
    world.sceneManager().loadSceneImmediately(content::kGameScene);
  }
  void frame() { world.stepFixed(); }
};

void BM_GameFrameWhileRecording(benchmark::State& state) {
  Session session;
  for (int i = 0; i < 120; ++i) session.frame();
  int recorded = 0;
  for (auto _ : state) {
    session.frame();
    recorded += session.world.get<RunRecorder>().recording() ? 1 : 0;
  }
  state.counters["frames recorded"] = recorded;
}
BENCHMARK(BM_GameFrameWhileRecording)->Unit(benchmark::kMicrosecond)->Iterations(3000);

// The recorder alone, on a live ride: the end-of-frame sample and a frame's input (a busy
// player's two key changes a second).
void BM_RecorderShareOfAFrame(benchmark::State& state) {
  Session session;
  for (int i = 0; i < 120; ++i) session.frame();
  RunRecorder& recorder = session.world.get<RunRecorder>();
  InputSystem& input = session.world.get<InputSystem>();
  int frame = 0;
  for (auto _ : state) {
    if (++frame % 30 == 0)
      input.applied.raise(input.framesApplied(), InputEvent::keyChange(KeyCode::W, frame % 60 == 0));
    recorder.onPhase(FramePhase::BeforeGui);
  }
}
BENCHMARK(BM_RecorderShareOfAFrame)->Unit(benchmark::kNanosecond)->Iterations(36000);

// A minute of riding as the replay file keeps it, with the rider's path (a best run, for its
// ghost) and without (a challenge day's other runs).
void BM_MinuteOfRecording(benchmark::State& state) {
  for (auto _ : state) {
    Session session;
    RunRecorder& recorder = session.world.get<RunRecorder>();
    session.frame();  // the run starts in the scene's first frame
    for (int i = 1; i < 3600 && recorder.recording(); ++i) session.frame();
    if (!recorder.recording() && !recorder.last()) {
      state.SkipWithError("no run was recorded");
      return;
    }
    const RunRecord& run = recorder.recording() ? recorder.current() : *recorder.last();
    const double minutes = double(run.results.frames) / 3600.0;
    state.counters["frames"] = double(run.results.frames);
    state.counters["bytes a minute"] = double(formatRunFile(run).size()) / minutes;
    state.counters["bytes a minute, input only"] = double(formatRunFile(run, false).size()) / minutes;
    state.counters["input events"] = double(run.input.size());
  }
}
BENCHMARK(BM_MinuteOfRecording)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace hp

BENCHMARK_MAIN();
