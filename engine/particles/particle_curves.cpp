/*
 * Evaluates keyed curves by blending the two keys around t, through one template that takes the
 * empty-list value and the blend function. Outside the keys the end values hold.
 */
#include "engine/particles/particle_curves.h"

namespace hp {

namespace {

template <class V, class Mix>
V evaluateKeys(const std::vector<std::pair<float, V>>& keys, float t, V none, Mix mix) {
  if (keys.empty()) return none;
  if (t <= keys.front().first) return keys.front().second;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    // Two keys at one age make a step: t exactly there takes the earlier key.
    if (t <= keys[i].first) {
      const float span = keys[i].first - keys[i - 1].first;
      return mix(keys[i - 1].second, keys[i].second, span > 0 ? (t - keys[i - 1].first) / span : 1.0f);
    }
  }
  return keys.back().second;
}

}  // namespace

float FloatCurve::evaluate(float t) const {
  return evaluateKeys(keys, t, 1.0f, [](float a, float b, float w) { return a + (b - a) * w; });
}

Color ColorGradient::evaluate(float t) const {
  return evaluateKeys(keys, t, Color::white(), [](const Color& a, const Color& b, float w) { return lerp(a, b, w); });
}

}  // namespace hp
