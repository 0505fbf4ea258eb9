#pragma once
// A test piece for the effects: pressing the pointer on its collider plays one of four preset
// effects.
#include <cstdint>

#include "engine/core/component.h"

namespace hp {

enum class EffectType : std::int32_t { normal = 0, multiHit = 1, playInFront = 2, playInFrontMove = 3 };

class XPPlayOnClick : public Component {
 public:
  /// Used by the `normal` kind when greater than 0.
  float duration = 0.0f;
  EffectType effectType = EffectType::normal;

  /// Plays the preset of `effectType`.
  void Play();

  /// A press the event system routes to this object (simulated presses, UI-less tools).
  void onPointerDown(const PointerEvent& event) override;
  /// Picks the collider under a fresh press of the primary button.
  void update() override;
};

}  // namespace hp
