#pragma once
// A world holding an effect registry whose children are pools, built the way a scene builds
// them (the whole tree exists before anything wakes).
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/template.h"
#include "engine/core/world.h"
#include "engine/particles/particle_system.h"
#include "game/effects/xp_effects.h"
#include "game/effects/xp_effects_particle_ended.h"
#include "game/effects/xp_object_pool.h"
#include "tests/support/world_fixture.h"

namespace hp::test {

/// An effect object whose particle systems last the given seconds (none: no particle system).
inline Template effectTemplate(const std::string& name, std::vector<float> particleDurations) {
  return Template(name, [name, particleDurations](Transform* parent) -> GameObject& {
    GameObject& root = GameObject::create(name, parent);
    for (std::size_t i = 0; i < particleDurations.size(); ++i) {
      GameObject& holder = i == 0 ? root : GameObject::create(name + " part", &root.transform());
      auto& system = holder.addComponent<ParticleSystem>();
      system.duration = particleDurations[i];
      system.playOnAwake = false;
    }
    return root;
  });
}

struct PoolRecipe {
  std::string name;
  std::vector<Template> templates;
  int count = 5;
};

class EffectsTest : public WorldTest {
 protected:
  /// The registry with one pool per recipe, in order; a recipe without templates gets a plain
  /// child (no pool component) when `count` is negative.
  XPEffects& buildRegistry(const std::vector<PoolRecipe>& pools, bool withCamera = true) {
    ConstructionScope scope(*world);
    GameObject& registryObject = make("Effects");
    if (withCamera) {
      camera = &make("Camera").transform();
    }
    for (const PoolRecipe& recipe : pools) {
      GameObject& child = make(recipe.name, &registryObject.transform());
      if (recipe.count < 0) continue;
      auto& pool = child.addComponent<XPObjectPool>();
      pool.m_Templates = recipe.templates;
      pool.m_NumberInPool = recipe.count;
    }
    auto& registry = registryObject.addComponent<XPEffects>();
    if (withCamera) registry.m_Cam = camera;
    return registry;
  }

  XPObjectPool& poolNamed(XPEffects& registry, const std::string& name) {
    XPObjectPool* pool = registry.CheckIfInPool(name);
    EXPECT_NE(pool, nullptr) << name;
    return *pool;
  }

  /// Seconds of game time at 60 frames per second.
  void seconds(double s) { frames(static_cast<int>(s * 60.0 + 0.5)); }

  Transform* camera = nullptr;
};

}  // namespace hp::test
