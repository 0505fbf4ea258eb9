#pragma once
// Frame time of the current world, read through the static Time facade.

namespace hp {

struct TimeState {
  double deltaTime = 0;          // scaled, clamped to maximumDeltaTime
  double unscaledDeltaTime = 0;  // as measured (or the fixed step of a headless run)
  double timeScale = 1;
  double time = 0;  // scaled seconds since start
  double unscaledTime = 0;
  double realtimeSinceStartup = 0;
  long long frameCount = 0;
  int targetFrameRate = 60;
  double maximumDeltaTime = 1.0 / 3.0;

  /// The frame rate the fixed-step runners use: the target, or 60 when none is set.
  int effectiveFrameRate() const { return targetFrameRate > 0 ? targetFrameRate : 60; }
};

namespace Time {
float deltaTime();
float unscaledDeltaTime();
float timeScale();
void setTimeScale(float scale);
float time();
float unscaledTime();
float realtimeSinceStartup();
long long frameCount();
int targetFrameRate();
void setTargetFrameRate(int fps);
}  // namespace Time

}  // namespace hp
