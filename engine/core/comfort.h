#pragma once
// How much the screen may move and how large its text is, for players who need it calmer or
// bigger. A world system the game sets from the player's settings; the engine's effects read it:
// camera shakes, scale punches, colour flashes and popping texts are scaled by `motion` (0 turns
// them off), and every UI text is drawn `textScale` times its authored size.
#include "engine/core/system.h"

namespace hp {

class World;

class ComfortSettings : public System {
 public:
  /// 1 full motion, 0.5 reduced, 0 none.
  float motion = 1.0f;
  /// 1 as authored .. 1.5.
  float textScale = 1.0f;
};

/// The current world's settings.
ComfortSettings& comfort();
/// `amount` of a movement as far as the settings allow it.
float scaledMotion(float amount);

}  // namespace hp
