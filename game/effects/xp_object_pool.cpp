#include "game/effects/xp_object_pool.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/tween/tweens.h"
#include "game/effects/xp_effects_particle_ended.h"

namespace hp {

void XPObjectPool::awake() {
  for (int i = 0; i < m_NumberInPool; ++i) AddToPool();
}

void XPObjectPool::AddToPool() {
  const int count = static_cast<int>(m_Templates.size());
  const int index = count > 0 ? Random::range(0, count) : 0;
  if (index >= count || !m_Templates[static_cast<std::size_t>(index)]) {
    Debug::error(gameObject().name() +
                 ": template missing, the entry may be empty. This effect will not run until it is set.");
    return;
  }
  GameObject& instance = instantiate(m_Templates[static_cast<std::size_t>(index)]);
  auto& lifetime = instance.addComponent<XPEffectsParticleEnded>();
  lifetime.myPool = this;
  lifetime.measure();
  instance.transform().setParent(&transform(), true);
  instance.setActive(false);
  m_Pool.emplace_back(&instance);
}

GameObject* XPObjectPool::GetGameObjectFromPool() {
  // Instances destroyed behind the pool's back (by their own scripts) are skipped, not handed out.
  auto takeLive = [this]() -> GameObject* {
    while (!m_Pool.empty()) {
      GameObject* candidate = m_Pool.front().get();
      m_Pool.pop_front();
      if (candidate && !candidate->destroyPending()) return candidate;
    }
    return nullptr;
  };
  GameObject* instance = takeLive();
  if (!instance) {
    AddToPool();
    instance = takeLive();
  }
  if (!instance) return nullptr;
  instance->transform().setParent(nullptr, true);
  instance->setActive(true);
  return instance;
}

void XPObjectPool::ReturnGameObjectToPool(GameObject& go) {
  // A drift or drop that outlasts the effect would otherwise carry on moving the instance and
  // shift its next play.
  Tweens::kill(go.transform());
  m_Pool.emplace_back(&go);
  go.setActive(false);
  go.transform().setParent(&transform(), true);
}

}  // namespace hp
