/*
 * A delayed routine arms the trigger, and the first play after that starts another that pauses the
 * mover and later resumes it.
 */
#include "game/track/height_trigger.h"

#include "engine/core/debug.h"
#include "game/track/spline_move_maf.h"

namespace hp {

void HeightTrigger::start() { startRoutine(arm()); }

Routine HeightTrigger::arm() {
  co_await wait(2.0);
  isReady = true;
}

void HeightTrigger::Play() {
  if (!isReady || hasTriggered) return;
  // Set before the routine starts, so a play during the hold cannot begin a second one.
  hasTriggered = true;
  startRoutine(hold());
}

Routine HeightTrigger::hold() {
  if (!move) {
    Debug::warning(gameObject().name() + ": HeightTrigger has no mover to hold");
    co_return;
  }
  move->Pause(0);
  co_await wait(2.0);
  if (move) move->Resume();
}

}  // namespace hp
