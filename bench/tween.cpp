// bench-links: engine_tween engine_core
// Per-frame cost of the tween phase: 1,000 live tweens advanced in one frame.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/debug.h"
#include "engine/core/world.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tweens.h"

namespace {

constexpr int kTweens = 1000;

// Drives plain floats through getter and setter lambdas, so no transforms are involved in the
// tweened values.
void BM_ThousandFloatTweens(benchmark::State& state) {
  hp::Debug::setConsoleEnabled(false);
  hp::World world;
  // Sized once and never resized, because the lambdas below keep raw pointers to its elements.
  std::vector<float> values(kTweens, 0.0f);
  for (int i = 0; i < kTweens; ++i) {
    float* v = &values[std::size_t(i)];
    // Durations run from 1.0 to 1.999 seconds, so the tweens drift apart and their turning points
    // are spread over many frames.
    hp::Tweens::to([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 1.0f + 0.001f * float(i))
        .setEase(hp::Ease::InOutQuad)
        .setLoops(-1, hp::LoopType::Yoyo);
  }
  // The first step is taken untimed, so work done once when the tweens start is not counted.
  world.step(1.0 / 60);
  for (auto _ : state) {
    world.step(1.0 / 60);
    benchmark::DoNotOptimize(values.data());
  }
  state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_ThousandFloatTweens)->Unit(benchmark::kMicrosecond);

void BM_ThousandTransformTweens(benchmark::State& state) {
  hp::Debug::setConsoleEnabled(false);
  hp::World world;
  for (int i = 0; i < kTweens; ++i) {
    hp::Transform& t = world.activeScene().createObject("T" + std::to_string(i)).transform();
    // Half the tweens move and half rotate. All loop without end, so the number of live tweens
    // stays at kTweens.
    if (i % 2 == 0) {
      hp::Tweens::move(t, {float(i), 5, 0}, 2.0f).setLoops(-1, hp::LoopType::Yoyo);
    } else {
      // A full turn of 360 degrees brings the object back to its starting orientation, so with
      // linear easing each restart continues the spin smoothly.
      hp::Tweens::rotateLocalBy(t, {0, 360, 0}, 1.5f).setLoops(-1).setEase(hp::Ease::Linear);
    }
  }
  world.step(1.0 / 60);
  for (auto _ : state) world.step(1.0 / 60);
  state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_ThousandTransformTweens)->Unit(benchmark::kMicrosecond);

// The tween phase alone, without the rest of the frame.
void BM_ThousandTweensAdvanceOnly(benchmark::State& state) {
  hp::Debug::setConsoleEnabled(false);
  hp::World world;
  std::vector<float> values(kTweens, 0.0f);
  for (int i = 0; i < kTweens; ++i) {
    float* v = &values[std::size_t(i)];
    // All the tweens last exactly 1 second here, so they turn round together, about every 60th
    // call, and that frame does more work than the others.
    hp::Tweens::to([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 1.0f).setLoops(-1, hp::LoopType::Yoyo);
  }
  auto& manager = world.get<hp::TweenManager>();
  for (auto _ : state) {
    // Both time arguments get the same 60th of a second. Calling the manager directly bypasses
    // world.step.
    manager.advance(1.0f / 60.0f, 1.0f / 60.0f);
    benchmark::DoNotOptimize(values.data());
  }
  state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_ThousandTweensAdvanceOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
