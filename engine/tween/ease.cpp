/*
 * Maps progress from 0 to 1 onto an eased value and converts curves to and from their names. Input
 * is clamped first, then a switch picks the formula. Both name lookups scan one table, so a new
 * curve needs a row there as well as a case in the switch.
 */
#include "engine/tween/ease.h"

#include <array>
#include <cmath>
#include <numbers>

#include "engine/core/math.h"

namespace hp {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Four parabolas that meet at height 1. As n equals d squared, the first reaches 1 at t = 1 / d;
// the later ones dip to 0.75, 0.9375 and 0.984375. For t = 0.5 the second applies: 7.5625 * (0.5 -
// 0.5455)² + 0.75 is about 0.766.
float outBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

constexpr std::array<std::pair<Ease, std::string_view>, 11> kNames{{
    {Ease::Linear, "Linear"},
    {Ease::InSine, "InSine"},
    {Ease::OutSine, "OutSine"},
    {Ease::InOutSine, "InOutSine"},
    {Ease::InQuad, "InQuad"},
    {Ease::OutQuad, "OutQuad"},
    {Ease::InOutQuad, "InOutQuad"},
    {Ease::InCubic, "InCubic"},
    {Ease::OutCubic, "OutCubic"},
    {Ease::InOutCubic, "InOutCubic"},
    {Ease::OutBounce, "OutBounce"},
}};

}  // namespace

float evaluateEase(Ease ease, float t) {
  t = clamp01(t);
  // The ends are returned exactly so a finished tween lands on its end value, not a hair off.
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1.0f - std::cos(t * kPi / 2.0f);
    case Ease::OutSine: return std::sin(t * kPi / 2.0f);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1.0f) / 2.0f;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1.0f - (1.0f - t) * (1.0f - t);
    // The second half mirrors the first: 0.25 gives 0.125 and 0.75 gives 0.875, meeting at 0.5.
    case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 2.0f) / 2.0f;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1.0f - std::pow(1.0f - t, 3.0f);
    case Ease::InOutCubic: return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 3.0f) / 2.0f;
    case Ease::OutBounce: return outBounce(t);
  }
  return t;
}

std::string_view easeName(Ease ease) {
  for (const auto& [value, name] : kNames) {
    if (value == ease) return name;
  }
  // A value with no row is reported as "Linear", matching the unchanged t that evaluateEase
  // returns for a value with no case.
  return "Linear";
}

// The match is exact and case-sensitive; an unknown name gives nullopt, leaving the fallback to
// the caller.
std::optional<Ease> easeFromName(std::string_view name) {
  for (const auto& [value, known] : kNames) {
    if (known == name) return value;
  }
  return std::nullopt;
}

}  // namespace hp
