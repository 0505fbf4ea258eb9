#include "engine/core/time.h"

#include "engine/core/world.h"

namespace hp::Time {
namespace {
TimeState& state() { return World::current().time(); }
}  // namespace

float deltaTime() { return float(state().deltaTime); }
float unscaledDeltaTime() { return float(state().unscaledDeltaTime); }
float timeScale() { return float(state().timeScale); }
void setTimeScale(float scale) { state().timeScale = scale < 0 ? 0 : scale; }
float time() { return float(state().time); }
float unscaledTime() { return float(state().unscaledTime); }
float realtimeSinceStartup() { return float(state().realtimeSinceStartup); }
long long frameCount() { return state().frameCount; }
int targetFrameRate() { return state().targetFrameRate; }
void setTargetFrameRate(int fps) { state().targetFrameRate = fps; }

}  // namespace hp::Time
