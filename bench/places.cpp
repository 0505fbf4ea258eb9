// bench-links: content_places game_stage game_track game_gameflow game_ride engine
// The places: building each one from its template (what a run start pays), and one frame of a
// built place with its crowd, movers, train, doorway and fire running (what every frame pays).
#include <benchmark/benchmark.h>

#include <string>

#include "content/places/place_registry.h"
#include "engine/core/debug.h"
#include "engine/core/world.h"
#include "engine/physics/physics_world.h"
#include "game/gameflow/xp_game_events.h"
#include "game/track/skater_motor.h"

namespace {

using namespace hp;

/// The few objects of the game scene a place expects: the events hub and the rider's motor.
void stage(World& world) {
  world.get<PhysicsWorld>();
  Scene& scene = world.activeScene();
  scene.createObject("GameEvents").addComponent<XPGameEvents>();
  scene.createObject("Player").addComponent<SkaterMotor>();
}

XPLevels placeAt(int index) { return content::allPlaces()[std::size_t(index)].level; }

void BM_BuildPlace(benchmark::State& state) {
  Debug::setConsoleEnabled(false);
  const XPLevels level = placeAt(int(state.range(0)));
  state.SetLabel(level.levelName);
  World world(1);
  stage(world);
  for (auto _ : state) {
    GameObject& place = instantiate(level.levelTemplate);
    place.setActive(true);
    state.PauseTiming();
    destroy(place);
    world.step(1.0 / 60.0);
    state.ResumeTiming();
  }
  Debug::setConsoleEnabled(true);
}
BENCHMARK(BM_BuildPlace)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_PlaceFrame(benchmark::State& state) {
  Debug::setConsoleEnabled(false);
  const XPLevels level = placeAt(int(state.range(0)));
  state.SetLabel(level.levelName);
  World world(1);
  stage(world);
  instantiate(level.levelTemplate).setActive(true);
  world.stepFrames(60);
  for (auto _ : state) world.step(1.0 / 60.0);
  Debug::setConsoleEnabled(true);
}
BENCHMARK(BM_PlaceFrame)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
