/*
 * One coroutine walks the list in order and suspends between entries; an empty list starts none.
 */
#include "game/effects/xp_show_hide_with_delay.h"

#include "engine/core/debug.h"

namespace hp {

void XPSHowHideWithDelay::start() {
  if (delays.empty()) {
    Debug::warning(gameObject().name() + ": nothing to reveal");
    return;
  }
  startRoutine(reveal());
}

Routine XPSHowHideWithDelay::reveal() {
  for (std::size_t i = 0; i < delays.size(); ++i) {
    if (GameObject* shown = delays[i].objectToShow.get()) {
      shown->setActive(true);
    } else {
      Debug::warning(gameObject().name() + ": reveal step " + std::to_string(i) + " has no object; skipped");
    }
    // A delay of 0 or less does not suspend, so the next entry follows in the same pass.
    if (delays[i].delaytime > 0) co_await wait(delays[i].delaytime);
  }
}

}  // namespace hp
