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

  /// How fast the window shows the game against the clock: 0.25 shows it at a quarter of its
  /// speed (slow motion for watching a landing), 2 at twice. Every frame still advances the game
  /// by one frame time, so the game plays the same frames, scores and replays at any speed; only
  /// the wall time between them changes. Headless runs, which keep no clock, ignore it.
  double presentationSpeed = 1;

  /// The frame rate the fixed-step runners use: the target, or 60 when none is set.
  int effectiveFrameRate() const { return targetFrameRate > 0 ? targetFrameRate : 60; }
  /// Frames a second of wall time the window shows: the frame rate at the presentation speed.
  double presentedFrameRate() const {
    return presentationSpeed > 0 ? effectiveFrameRate() * presentationSpeed : effectiveFrameRate();
  }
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
