#pragma once
// Every scene starts its random numbers afresh from a seed of its own, drawn from one stream per
// session (itself seeded from the world's seed). A run is then reproducible from its scene's seed
// alone, whatever was played before it in the session; a replay asks for the recorded seed.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/random.h"
#include "engine/core/system.h"

namespace hp {

class World;

class SceneSeeds : public System {
 public:
  explicit SceneSeeds(World& world);
  ~SceneSeeds() override;

  /// The seed the active scene was built with (0 before the first scene change).
  std::uint64_t current() const { return current_; }
  /// The next scene built starts from this seed instead of a fresh one.
  void useForNextScene(std::uint64_t seed) { wanted_ = seed; }

 private:
  void sceneBuilding(const std::string& name);

  World& world_;
  Rng session_;
  std::uint64_t current_ = 0;
  std::optional<std::uint64_t> wanted_;
  Event<const std::string&>::SubscriptionId subscription_ = 0;
};

}  // namespace hp
