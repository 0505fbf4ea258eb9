#pragma once
// A test piece for the effects: tapping its collider plays one of four preset effects.
#include <cstdint>

#include "engine/core/component.h"

namespace hp {

enum class EffectType : std::int32_t { normal = 0, multiHit = 1, playInFront = 2, playInFrontMove = 3 };

class XPPlayOnClick : public Component {
 public:
  /// Used by the `normal` kind when greater than 0.
  float duration = 0.0f;
  EffectType effectType = EffectType::normal;

  void onPointerDown(const PointerEvent& event) override;
};

}  // namespace hp
