// bench-links: engine_core
// Per-frame cost of the component runtime: 1,000 updating objects, 1,000 suspended routines.
#include <benchmark/benchmark.h>

#include "engine/core/debug.h"
#include "engine/core/world.h"

namespace {

class Drifter : public hp::Component {
 public:
  void update() override { transform().setLocalPosition(transform().localPosition() + hp::Vec3(0, 0, 0.01f)); }
};

class Sleeper : public hp::Component {
 public:
  hp::Routine sleep() {
    // One wait spans 216,000 steps of 1/60 s, so a measured step normally finds the routine
    // suspended; the loop waits again after a wake-up.
    for (;;) co_await hp::wait(3600.0);
  }
};

void BM_ThousandUpdatingObjects(benchmark::State& state) {
  hp::Debug::setConsoleEnabled(false);
  hp::World world;
  for (int i = 0; i < 1000; ++i) world.activeScene().createObject("O" + std::to_string(i)).addComponent<Drifter>();
  // Stepped once outside the timed loop, so first-frame work stays out of the figures.
  world.step(1.0 / 60);
  for (auto _ : state) world.step(1.0 / 60);
  // Counts object updates, not steps: 60 iterations report 60,000 items.
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_ThousandUpdatingObjects)->Unit(benchmark::kMicrosecond);

void BM_ThousandSuspendedRoutines(benchmark::State& state) {
  hp::Debug::setConsoleEnabled(false);
  hp::World world;
  auto& sleeper = world.activeScene().createObject("Sleeper").addComponent<Sleeper>();
  // One component owns all the routines, so the step's cost comes from them rather than from many
  // objects.
  for (int i = 0; i < 1000; ++i) sleeper.startRoutine(sleeper.sleep());
  world.step(1.0 / 60);
  for (auto _ : state) world.step(1.0 / 60);
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_ThousandSuspendedRoutines)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
