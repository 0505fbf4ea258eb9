#pragma once

namespace hp {

struct XPGameHelper {
  /// Seconds the one-button tail whip lasts for a spin speed. The bands compare strictly, and the
  /// fastest band is the longest: a quick rider gets a slow, showy whip.
  static float GetDurationOfAnimationByStats(float speed) {
    if (speed > 700) return 1.5f;
    if (speed > 600) return 0.75f;
    if (speed > 500) return 0.8f;
    return 1.0f;
  }
};

}  // namespace hp
