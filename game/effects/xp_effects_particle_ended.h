#pragma once
// Lifetime of one pooled effect instance: how long a play lasts, restarting its particle
// systems, and handing the instance back to its pool when the time is up.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace hp {

class ParticleSystem;
class XPObjectPool;

class XPEffectsParticleEnded : public Component {
 public:
  /// Raised after the instance has gone back to its pool.
  Event<XPEffectsParticleEnded&> OnExplosionEnded;
  /// Every particle system of the instance and its descendants, inactive ones included.
  std::vector<Ref<ParticleSystem>> m_ParticleSystems;
  /// Seconds a play lasts; measured once, and a play request may replace it for good.
  float duration = 0.0f;
  Ref<XPObjectPool> myPool;

  /// Collects the particle systems and measures the duration; runs once (the pool calls it
  /// right after adding the component, creation calls it otherwise).
  void measure();
  /// Plays the instance where it stands; it returns to its pool after `duration`.
  void Restart();
  void ReturnToPool();
  Routine Timeout();

  void awake() override;
  void onDestroy() override;

 private:
  bool measured_ = false;
};

}  // namespace hp
