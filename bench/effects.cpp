// bench-links: game_effects engine_tween engine_particles engine_physics engine_render engine_input engine_core
// Cost of the landing effect: 20 pooled plays of a five-particle-system effect 0.03 s apart, each
// taken, placed, restarted and returned, with the pool made up front so no play instantiates.
#include <benchmark/benchmark.h>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/template.h"
#include "engine/core/world.h"
#include "engine/particles/particle_system.h"
#include "game/effects/xp_effects.h"
#include "game/effects/xp_object_pool.h"

namespace {

hp::Template landingTemplate() {
  return hp::Template("Landing burst", [](hp::Transform* parent) -> hp::GameObject& {
    hp::GameObject& root = hp::GameObject::create("Landing burst", parent);
    for (int i = 0; i < 5; ++i) {
      auto& system = hp::GameObject::create("Part", &root.transform()).addComponent<hp::ParticleSystem>();
      system.duration = 1.0f;
      system.loop = false;
      system.playOnAwake = false;
      system.rateOverTime = 0;
      system.bursts = {{0.0f, 12, 1, 0.01f}};
    }
    return root;
  });
}

hp::XPEffects& buildRegistry(hp::World& world, int poolSize) {
  hp::ConstructionScope scope(world);
  hp::GameObject& registryObject = world.activeScene().createObject("Effects");
  auto& pool =
      world.activeScene().createObject("Landing", &registryObject.transform()).addComponent<hp::XPObjectPool>();
  pool.m_Templates = {landingTemplate()};
  pool.m_NumberInPool = poolSize;
  auto& registry = registryObject.addComponent<hp::XPEffects>();
  registry.m_Cam = &world.activeScene().createObject("Camera").transform();
  return registry;
}

// One landing: 20 plays over 0.6 s, then frames until every instance is back (1 s effects).
void BM_LandingEffectBurst(benchmark::State& state) {
  hp::Debug::setConsoleEnabled(false);
  hp::World world;
  hp::XPEffects& registry = buildRegistry(world, 40);
  hp::XPObjectPool& pool = *registry.CheckIfInPool("Landing");
  world.step(1.0 / 60);
  for (auto _ : state) {
    for (int i = 0; i < 20; ++i) {
      registry.PlayAtWorldPosition("Landing", {float(i), 0, 0}, 1, 0, 0, 0, 0);
      world.step(0.03);
    }
    for (int i = 0; i < 70; ++i) world.step(1.0 / 60);
  }
  if (pool.m_Pool.size() != 40) state.SkipWithError("the pool grew or lost instances");
  state.SetItemsProcessed(state.iterations() * 20);
}
BENCHMARK(BM_LandingEffectBurst)->Unit(benchmark::kMillisecond);

// Taking and returning alone, without frames: the pool's own bookkeeping.
void BM_TakeAndReturn(benchmark::State& state) {
  hp::Debug::setConsoleEnabled(false);
  hp::World world;
  hp::XPEffects& registry = buildRegistry(world, 5);
  hp::XPObjectPool& pool = *registry.CheckIfInPool("Landing");
  for (auto _ : state) {
    hp::GameObject* instance = pool.GetGameObjectFromPool();
    pool.ReturnGameObjectToPool(*instance);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TakeAndReturn);

}  // namespace

BENCHMARK_MAIN();
