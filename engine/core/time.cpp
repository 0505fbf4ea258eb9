#include "engine/core/time.h"

#include <cmath>
#include <string>

#include "engine/core/debug.h"
#include "engine/core/world.h"

namespace hp::Time {
namespace {
TimeState& state() { return World::current().time(); }
}  // namespace

float deltaTime() { return float(state().deltaTime); }
float unscaledDeltaTime() { return float(state().unscaledDeltaTime); }
float timeScale() { return float(state().timeScale); }
void setTimeScale(float scale) {
  // A slow-motion factor worked out as 0/0 would poison the game clock for good: every scaled
  // wait, tween and step after it would read NaN.
  if (!std::isfinite(scale)) {
    Debug::warning("Refused a time scale of " + std::to_string(scale) + "; keeping " +
                   std::to_string(state().timeScale));
    return;
  }
  state().timeScale = scale < 0 ? 0 : scale;
}
float time() { return float(state().time); }
float unscaledTime() { return float(state().unscaledTime); }
float realtimeSinceStartup() { return float(state().realtimeSinceStartup); }
long long frameCount() { return state().frameCount; }
int targetFrameRate() { return state().targetFrameRate; }
void setTargetFrameRate(int fps) { state().targetFrameRate = fps; }

}  // namespace hp::Time
