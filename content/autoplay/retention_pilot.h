#pragma once
// What the autoplay bot does in the menu besides shopping, as a player now and then does: it
// collects the free prize when one is due (mostly at once, now and then doubled by the video,
// now and then closed to see the next amount, now and then left for the loading screen's),
// looks at the high scores (after a new best, and now and then), and shares the game once. One
// press at a time; the menu pilot takes over when it has nothing to do.
#include <cstdint>

#include "engine/core/random.h"

namespace hp {
class InputSystem;
class World;
}  // namespace hp

namespace hp::content {

class RetentionPilot {
 public:
  /// Its draws come from a generator of its own, so what it does in the menu never shifts the
  /// bot's draws on the ramp.
  explicit RetentionPilot(std::uint64_t seed) : rng_(seed) {}

  /// One look at the menu; true when it pressed something (or waits on something it opened).
  bool step(World& world, InputSystem& input, double now);
  /// A new visit to the menu is coming: the plans are drawn again when it comes.
  void reset(bool lastRunWasBest);

  /// The loading screen's prize: CONTINUE once the amount has been seen. True while it waits.
  bool loadingPrize(World& world, InputSystem& input, double now);

 private:
  void click(InputSystem& input, const char* name);

  Rng rng_;
  bool planned_ = false;
  bool lastRunWasBest_ = false;
  bool lookAtScores_ = false;
  bool share_ = false;
  bool collectPrize_ = true;
  double waitUntil_ = 0;
  double continueAt_ = -1;
};

}  // namespace hp::content
