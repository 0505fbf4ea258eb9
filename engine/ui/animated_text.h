#pragma once
// A text with a configured animation (a pop, a fade-in, or any list of steps) that play()
// restarts from its first step. It animates its own scale and alpha on top of the authored ones.
#include <vector>

#include "engine/ui/text.h"

namespace hp {

/// One step: scale and alpha move from `from` to `to` over `duration` seconds.
struct TextAnimationStep {
  float duration = 0.1f;
  float fromScale = 1.0f, toScale = 1.0f;
  float fromAlpha = 1.0f, toAlpha = 1.0f;
  /// Eases out (quadratic) instead of moving linearly.
  bool easeOut = true;
};

class AnimatedText : public Text {
 public:
  AnimatedText() = default;
  explicit AnimatedText(std::vector<TextAnimationStep> steps) : steps(std::move(steps)) {}

  /// Grows to 1.3 times and settles back.
  static std::vector<TextAnimationStep> pop(float duration = 0.3f);
  /// Alpha from 0 to 1.
  static std::vector<TextAnimationStep> fadeIn(float duration = 0.4f);

  std::vector<TextAnimationStep> steps;
  /// Runs on real time, not game time (for UI that must move while the game is paused).
  bool unscaledTime = false;
  /// Plays each time the object is enabled.
  bool playOnEnable = false;

  /// Restarts the animation from its first step, with no delay.
  void play();
  void stop();
  bool isPlaying() const { return playing_; }
  int currentStep() const { return step_; }

  void onEnable() override;
  void update() override;

 private:
  void applyStep(float t);
  bool playing_ = false;
  int step_ = 0;
  float stepTime_ = 0.0f;
};

}  // namespace hp
