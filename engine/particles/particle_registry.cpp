/*
 * Steps, counts and lists the particle systems registered with one world. Systems come in through
 * add and go out through remove; the loops pass over refs that have gone null and systems that are
 * not active and enabled. Stepping happens in a single frame phase, on scaled or unscaled time as
 * each system chooses.
 */
#include "engine/particles/particle_registry.h"

#include "engine/core/world.h"
#include "engine/particles/particle_system.h"

namespace hp {

ParticleRegistry& ParticleRegistry::current() { return World::current().get<ParticleRegistry>(); }

void ParticleRegistry::collectBillboards(std::vector<ParticleBillboard>& out) const {
  for (const auto& ref : systems_) {
    if (const ParticleSystem* s = ref.get(); s && s->isActiveAndEnabled()) s->collectBillboards(out);
  }
}

std::size_t ParticleRegistry::liveParticleCount() const {
  std::size_t n = 0;
  for (const auto& ref : systems_) {
    if (const ParticleSystem* s = ref.get(); s && s->isActiveAndEnabled()) n += s->particleCount();
  }
  return n;
}

void ParticleRegistry::onPhase(FramePhase phase) {
  if (phase != FramePhase::BeforeGui) return;
  const float scaled = float(world_.time().deltaTime);
  const float unscaled = float(world_.time().unscaledDeltaTime);
  for (std::size_t i = 0; i < systems_.size(); ++i) {
    ParticleSystem* s = systems_[i].get();
    if (s && s->isActiveAndEnabled()) s->simulate(s->useUnscaledTime ? unscaled : scaled);
  }
}

// Add once per enable: a second entry would be stepped twice a frame.
void ParticleRegistry::add(ParticleSystem& system) { systems_.emplace_back(&system); }

void ParticleRegistry::remove(ParticleSystem& system) {
  // Also sweeps out refs already null.
  std::erase_if(systems_, [&](const Ref<ParticleSystem>& r) { return !r || r.get() == &system; });
}

}  // namespace hp
