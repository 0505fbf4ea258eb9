/*
 * Plays child tweens and callbacks off one clock by moving each child to its own local time. The
 * adding calls record a start offset per item and stretch duration_, and are refused once the
 * sequence has started or been killed. On each step apply turns progress into seconds, renderTo
 * walks the items, and renderChild hands a child its share through goTo. lastTime_ ties the steps
 * together: it decides the walking direction and which callbacks were passed.
 */
#include "engine/tween/sequence.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/debug.h"

namespace hp {

// apply multiplies eased progress by duration_ to get seconds, so another ease would bend the
// timing of the children.
Sequence::Sequence() { setEase(Ease::Linear); }

bool Sequence::canChange(const char* what) const {
  if (!started() && !killed()) return true;
  Debug::warning(std::string("A sequence cannot ") + what + " once it has started or been killed; ignored");
  return false;
}

bool Sequence::adopt(float at, std::shared_ptr<Tween> tween) {
  if (!canChange("take new items")) return false;
  if (!tween || tween.get() == this) {
    Debug::warning("A sequence was given no tween (or itself) to hold; ignored");
    return false;
  }
  if (tween->nested() || tween->killed() || tween->started()) {
    Debug::warning("A tween that is already in a sequence, killed or running cannot join a sequence; ignored");
    return false;
  }
  // An infinite length would make duration_ infinite too, and progress 0 times infinity is not a
  // number.
  if (!std::isfinite(tween->fullDuration())) {
    Debug::warning("A tween that loops for ever cannot be part of a sequence; ignored");
    return false;
  }
  // Nested tweens pause at their end instead of being killed, so the sequence can rewind and
  // replay them.
  tween->markNested();
  items_.push_back({at, tween, {}});
  // A 1.5 second tween placed at 1 in a 2 second sequence stretches it to 2.5; one ending earlier
  // changes nothing.
  duration_ = std::max(duration_, at + tween->fullDuration());
  return true;
}

bool Sequence::append(std::shared_ptr<Tween> tween) {
  // Read first, because adopt moves duration_ to the new end.
  const float at = duration_;
  if (!adopt(at, std::move(tween))) return false;
  lastAppendAt_ = at;
  return true;
}

bool Sequence::join(std::shared_ptr<Tween> tween) { return adopt(lastAppendAt_, std::move(tween)); }

bool Sequence::insert(float atSeconds, std::shared_ptr<Tween> tween) {
  return adopt(std::max(0.0f, atSeconds), std::move(tween));
}

void Sequence::appendInterval(float seconds) {
  if (!canChange("take new items")) return;
  duration_ += std::max(0.0f, seconds);
}

void Sequence::prependInterval(float seconds) {
  if (!canChange("take new items")) return;
  seconds = std::max(0.0f, seconds);
  for (Item& item : items_) item.at += seconds;
  // Keeps a later join lined up with the shifted item.
  lastAppendAt_ += seconds;
  duration_ += seconds;
}

void Sequence::appendCallback(std::function<void()> callback) { insertCallback(duration_, std::move(callback)); }

void Sequence::insertCallback(float atSeconds, std::function<void()> callback) {
  if (!canChange("take new items") || !callback) return;
  atSeconds = std::max(0.0f, atSeconds);
  items_.push_back({atSeconds, nullptr, std::move(callback)});
  duration_ = std::max(duration_, atSeconds);
}

void Sequence::apply(float eased, float) {
  const float time = eased * duration_;
  if (loopIndex() != lastLoop_) {
    if (loopType() == LoopType::Restart && loopIndex() > lastLoop_) {
      // Finish the play that ended, then start the next one from the beginning.
      renderTo(duration_, true);
      renderTo(0.0f, false);
      // Below zero, so that a callback at 0 passes the strict `at > from` test again in the new
      // play.
      lastTime_ = -1.0f;
    }
    lastLoop_ = loopIndex();
  }
  renderTo(time, true);
}

void Sequence::renderTo(float time, bool fireCallbacks) {
  if (time >= lastTime_) {
    const float from = lastTime_;
    for (std::size_t i = 0; i < items_.size() && !killed(); ++i) {
      Item& item = items_[i];
      if (item.tween) {
        // Callbacks fire on the span (from, time]: one at 1.0 fires on the step 0.5 to 1.0 and not
        // on 1.0 to 1.5.
        renderChild(item, time);
      } else if (fireCallbacks && item.at > from && item.at <= time) {
        const auto callback = item.callback;
        callback();
      }
    }
  } else {
    // Going back: later items first, so the earliest start values are the ones left showing.
    for (std::size_t i = items_.size(); i-- > 0 && !killed();) {
      if (items_[i].tween) renderChild(items_[i], time);
    }
  }
  lastTime_ = time;
}

void Sequence::renderChild(Item& item, float time) {
  Tween& child = *item.tween;
  if (child.killed()) return;
  if (!child.canWrite()) {
    child.kill();
    return;
  }
  const float local = time - item.at;
  if (local < 0.0f) {
    // A child not yet reached stays unstarted, so it captures its start values only when its turn
    // comes.
    if (child.started() && child.position() > 0.0f) child.goTo(0.0f, false);
    return;
  }
  const float clamped = std::min(local, child.fullDuration());
  // Leaves a finished child alone, so it does not overwrite a later item on the same object. An
  // unstarted child also sits at 0 and still has to be rendered.
  if (child.started() && clamped == child.position()) return;
  child.goTo(clamped, true);
}

}  // namespace hp
