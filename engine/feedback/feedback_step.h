#pragma once
// One step of a FeedbackPlayer. A step waits `delay`, then runs for `duration` seconds: begin,
// update with its progress 0..1 every frame, end. A step cut short by stop() ends with
// `completed` false and puts back whatever it changed.
#include <functional>
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/render/camera_shake.h"

namespace hp {

class FeedbackPlayer;

class FeedbackStep {
 public:
  virtual ~FeedbackStep() = default;

  float delay = 0;
  float duration = 0.2f;
  /// Starts with the previous step (after its own delay) instead of after it ends.
  bool withPrevious = false;

  virtual void begin(FeedbackPlayer&) {}
  virtual void update(float /*progress*/) {}
  virtual void end(bool /*completed*/) {}
};

/// Plays a clip once through the world's audio mixer.
class SoundFeedback : public FeedbackStep {
 public:
  std::shared_ptr<const AudioClip> clip;
  float volume = 1;
  float pitch = 1;
  void begin(FeedbackPlayer& player) override;
};

/// Swells the target's scale by `punch` and springs back, ending exactly on the scale it had.
/// Reduced motion makes the swell smaller; none keeps the scale still.
class ScalePunchFeedback : public FeedbackStep {
 public:
  /// Null: the player's own transform.
  Ref<Transform> target;
  /// Added to the scale at the peak, as a fraction of it (0.2 = 20 % bigger).
  Vec3 punch{0.2f, 0.2f, 0.2f};
  /// Swings back and forth this many times while fading.
  int vibrato = 2;

  void begin(FeedbackPlayer& player) override;
  void update(float progress) override;
  void end(bool completed) override;

 private:
  Ref<Transform> active_;
  Vec3 base_{1};
};

/// Flashes a colour through a getter and setter (UI graphics, materials, lights) and fades back
/// to the colour it found. Reduced motion makes the flash fainter; none leaves the colour alone.
class ColorFlashFeedback : public FeedbackStep {
 public:
  std::function<Color()> get;
  std::function<void(const Color&)> set;
  Color flash = Color::white();

  void begin(FeedbackPlayer& player) override;
  void update(float progress) override;
  void end(bool completed) override;

 private:
  Color original_;
  Color shown_;
  bool running_ = false;
};

/// Shakes the real camera for the step's duration.
class CameraShakeFeedback : public FeedbackStep {
 public:
  float amplitude = 0.2f;
  float frequency = 18;
  void begin(FeedbackPlayer& player) override;
};

/// Calls a function when the step begins (a hook for anything the other steps do not cover).
class CallFeedback : public FeedbackStep {
 public:
  CallFeedback() { duration = 0; }
  std::function<void()> action;
  void begin(FeedbackPlayer&) override {
    if (action) action();
  }
};

}  // namespace hp
