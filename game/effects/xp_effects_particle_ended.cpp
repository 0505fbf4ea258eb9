/*
 * Times one play of a pooled effect. Measuring finds the particle systems and the default
 * duration, Restart replays them and starts the timeout, and the timeout returns the instance to
 * its pool before telling the handlers.
 */
#include "game/effects/xp_effects_particle_ended.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "game/effects/xp_object_pool.h"

namespace hp {

void XPEffectsParticleEnded::awake() { measure(); }

void XPEffectsParticleEnded::measure() {
  // A second measurement would overwrite a duration that a play request has set.
  if (measured_) return;
  measured_ = true;
  m_ParticleSystems.clear();
  duration = 0.0f;
  for (ParticleSystem* system : gameObject().getComponentsInChildren<ParticleSystem>(true)) {
    m_ParticleSystems.emplace_back(system);
    // The longest system decides: 0.5 and 1.2 seconds give 1.2.
    duration = std::max(duration, system->duration);
  }
  // Also reached when the instance has no particle systems at all.
  if (duration == 0.0f) {
    Debug::log("No death duration on effect " + gameObject().name() +
               ". Defaulting to 2 seconds, this can be changed by adding the duration in the method call");
    duration = 2.0f;
  }
}

void XPEffectsParticleEnded::Restart() {
  for (const Ref<ParticleSystem>& system : m_ParticleSystems) {
    if (!system) continue;
    // Drops particles left from the previous play, so a reused instance starts empty.
    system->clear();
    system->play();
  }
  startRoutine(Timeout());
}

void XPEffectsParticleEnded::ReturnToPool() {
  if (!myPool) {
    Debug::warning(gameObject().name() + ": its pool is gone, the effect is switched off instead");
    gameObject().setActive(false);
    return;
  }
  myPool->ReturnGameObjectToPool(gameObject());
}

Routine XPEffectsParticleEnded::Timeout() {
  co_await wait(duration);
  // Returning deactivates this object, which ends this routine at its next suspension; the
  // handlers still run because nothing below suspends.
  ReturnToPool();
  if (!OnExplosionEnded.empty()) OnExplosionEnded.raise(*this);
}

void XPEffectsParticleEnded::onDestroy() { OnExplosionEnded.clear(); }

}  // namespace hp
