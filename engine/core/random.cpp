/*
 * Seeded 64-bit generator whose integer and float draws come from one shared step function, so
 * each draw advances the same four-word state and call order decides the results. The free
 * functions forward to the current world's generator.
 */
#include "engine/core/random.h"

#include "engine/core/world.h"

namespace hp {

namespace {
std::uint64_t splitmix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}
// k must stay within 1 to 63, since a shift by 64 is undefined.
std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Rng::reseed(std::uint64_t seed) {
  for (auto& word : s_) word = splitmix(seed);
}

std::uint64_t Rng::next() {  // xoshiro256**
  const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
  const std::uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = rotl(s_[3], 45);
  return result;
}

int Rng::range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  // Widened to 64 bits before subtracting, because a range from INT_MIN to INT_MAX overflows int.
  const std::uint64_t span = std::uint64_t(std::int64_t(maxExclusive) - min);
  return int(std::int64_t(min) + std::int64_t(next() % span));
}

// The top 53 bits fit a double exactly; dividing by 2^53 - 1 makes 1.0 reachable.
float Rng::value() { return float(double(next() >> 11) / double((1ull << 53) - 1)); }

float Rng::range(float min, float max) { return min + (max - min) * value(); }

namespace Random {
int range(int min, int maxExclusive) { return World::current().random().range(min, maxExclusive); }
float range(float min, float max) { return World::current().random().range(min, max); }
float value() { return World::current().random().value(); }
void seed(std::uint64_t s) { World::current().random().reseed(s); }
}  // namespace Random

}  // namespace hp
