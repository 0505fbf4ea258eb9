#pragma once
// Small value types for particle settings: a random range, a float curve and a colour gradient
// over a particle's normalised age (0 at birth, 1 at death).
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/random.h"

namespace hp {

/// A value drawn uniformly between two constants for each particle (equal: a constant).
struct RandomRange {
  float min = 1;
  float max = 1;
  RandomRange() = default;
  RandomRange(float value) : min(value), max(value) {}
  RandomRange(float lo, float hi) : min(lo), max(hi) {}
  float draw(Rng& rng) const { return min == max ? min : rng.range(std::min(min, max), std::max(min, max)); }
};

/// Piecewise linear; no keys reads as 1 everywhere.
struct FloatCurve {
  std::vector<std::pair<float, float>> keys;  // (normalised age, value), in age order
  float evaluate(float t) const;
  static FloatCurve linear(float from, float to) { return {{{0.0f, from}, {1.0f, to}}}; }
};

/// Piecewise linear colour; no keys reads as white (no change).
struct ColorGradient {
  std::vector<std::pair<float, Color>> keys;  // (normalised age, colour), in age order
  Color evaluate(float t) const;
  static ColorGradient fade(const Color& from, const Color& to) { return {{{0.0f, from}, {1.0f, to}}}; }
};

}  // namespace hp
