/*
 * Plays a list of steps against one clock. play() turns delays and durations into absolute start
 * times, then tick() compares the clock with them on each update() and drives a step's begin,
 * update and end. A begun step gets end(true) when its time runs out or end(false) from stop(),
 * which onDisable() also calls.
 */
#include "engine/feedback/feedback_player.h"

#include <algorithm>

#include "engine/core/time.h"

namespace hp {

// The latest end so far is kept, so a short parallel step cannot pull the next one forward.
// Durations 0.2, then 0.5 with the previous after a 0.1 delay, start at 0 and 0.1; a third step
// starts at 0.6.
void FeedbackPlayer::schedule() {
  timing_.assign(steps_.size(), Timing{});
  float previousStart = 0;
  float previousEnd = 0;
  for (std::size_t i = 0; i < steps_.size(); ++i) {
    const FeedbackStep& s = *steps_[i];
    const float from = s.withPrevious ? previousStart : previousEnd;
    timing_[i].start = from + std::max(s.delay, 0.0f);
    previousStart = timing_[i].start;
    previousEnd = std::max(previousEnd, timing_[i].start + std::max(s.duration, 0.0f));
  }
}

float FeedbackPlayer::totalDuration() const {
  float previousStart = 0;
  float end = 0;
  for (const auto& s : steps_) {
    const float start = (s->withPrevious ? previousStart : end) + std::max(s->delay, 0.0f);
    previousStart = start;
    end = std::max(end, start + std::max(s->duration, 0.0f));
  }
  return end;
}

void FeedbackPlayer::play() {
  stop();
  schedule();
  time_ = 0;
  playing_ = true;
  tick();  // steps without a delay begin now, not a frame late
}

void FeedbackPlayer::stop() {
  if (!playing_) return;
  playing_ = false;
  for (std::size_t i = 0; i < steps_.size() && i < timing_.size(); ++i) {
    if (timing_[i].begun && !timing_[i].ended) {
      timing_[i].ended = true;
      steps_[i]->end(false);
    }
  }
}

void FeedbackPlayer::tick() {
  bool allEnded = true;
  // Only the steps scheduled by play(): one added since waits for the next play.
  for (std::size_t i = 0; i < timing_.size() && playing_; ++i) {
    Timing& t = timing_[i];
    FeedbackStep& s = *steps_[i];
    if (!t.begun && time_ >= t.start) {
      t.begun = true;
      s.begin(*this);
    }
    if (t.begun && !t.ended) {
      const float length = std::max(s.duration, 0.0f);
      // A step without length counts as finished at once: it begins, updates with 1 and ends in a
      // single tick.
      const float progress = length > 0 ? std::clamp((time_ - t.start) / length, 0.0f, 1.0f) : 1.0f;
      s.update(progress);
      if (progress >= 1.0f) {
        t.ended = true;
        s.end(true);
      }
    }
    allEnded = allEnded && t.ended;
  }
  if (playing_ && allEnded) {
    // Cleared before the event, so a handler that calls play() starts afresh. An empty list
    // completes inside play() itself.
    playing_ = false;
    completed.raise();
  }
}

void FeedbackPlayer::update() {
  if (!playing_) return;
  time_ += useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
  tick();
}

void FeedbackPlayer::onDisable() { stop(); }

}  // namespace hp
