#pragma once
// A configured list of feedback steps (sound, scale punch, colour flash, camera shake ...) that
// play in order: each starts when the one before it ends, plus its own delay, unless it is
// marked to start with the previous one. play() restarts from the first step; stop() cuts the
// running steps short and restores what they changed.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/feedback/feedback_step.h"

namespace hp {

class FeedbackPlayer : public Component {
 public:
  /// Runs in real time, so feedbacks still play while the game is paused.
  bool useUnscaledTime = false;

  /// A step added while playing takes part from the next play().
  template <class T>
  T& add() {
    auto step = std::make_unique<T>();
    T& ref = *step;
    steps_.push_back(std::move(step));
    return ref;
  }
  const std::vector<std::unique_ptr<FeedbackStep>>& steps() const { return steps_; }

  void play();
  void stop();
  bool isPlaying() const { return playing_; }
  /// Seconds from play() to the end of the last step.
  float totalDuration() const;

  /// Raised when every step has ended by itself.
  Event<> completed;

  void update() override;
  void onDisable() override;

 private:
  struct Timing {
    float start = 0;
    bool begun = false;
    bool ended = false;
  };
  void schedule();
  void tick();

  std::vector<std::unique_ptr<FeedbackStep>> steps_;
  std::vector<Timing> timing_;
  float time_ = 0;
  bool playing_ = false;
};

}  // namespace hp
