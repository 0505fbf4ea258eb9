#pragma once
// The world's particle systems: steps them once per frame after physics, hands out seeds, and
// lets the renderer list every billboard.
#include <cstdint>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/system.h"

namespace hp {

class ParticleSystem;
struct ParticleBillboard;
class World;

class ParticleRegistry : public System {
 public:
  explicit ParticleRegistry(World& world) : world_(world) {}

  static ParticleRegistry& current();

  const std::vector<Ref<ParticleSystem>>& systems() const { return systems_; }
  /// Every live particle of the enabled systems on active objects.
  void collectBillboards(std::vector<ParticleBillboard>& out) const;
  std::size_t liveParticleCount() const;

  /// A fresh seed from a stream of its own, so particles never disturb the game's Random.
  std::uint64_t nextSeed() { return seeds_.next(); }

  void onPhase(FramePhase phase) override;
  void add(ParticleSystem& system);
  void remove(ParticleSystem& system);

 private:
  World& world_;
  std::vector<Ref<ParticleSystem>> systems_;
  Rng seeds_{0x70a271c1e5ull};
};

}  // namespace hp
