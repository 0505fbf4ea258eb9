#pragma once
// Seeded pseudo-random numbers with the same sequence on every platform.
#include <cstdint>

namespace hp {

class Rng {
 public:
  explicit Rng(std::uint64_t seed = 0x9e3779b97f4a7c15ull) { reseed(seed); }
  void reseed(std::uint64_t seed);
  std::uint64_t next();
  /// Uniform integer in [min, maxExclusive); min when the range is empty.
  int range(int min, int maxExclusive);
  /// Uniform float in [min, max].
  float range(float min, float max);
  /// Uniform float in [0, 1].
  float value();

 private:
  std::uint64_t s_[4];
};

/// The current world's generator.
namespace Random {
int range(int min, int maxExclusive);
float range(float min, float max);
float value();
void seed(std::uint64_t seed);
}  // namespace Random

}  // namespace hp
