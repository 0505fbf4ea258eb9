/*
 * Both switches go through one check for a missing effect, and a one-shot is a plain switch-on
 * plus a routine that later calls the ordinary switch-off.
 */
#include "game/stage/fire_fx_controller.h"

#include <string>

#include "engine/core/debug.h"

namespace hp {

bool FireFXController::haveParticle(const char* action) const {
  if (particle) return true;
  Debug::warning(gameObject().name() + ": no effect to switch " + action);
  return false;
}

void FireFXController::ParticleOn(bool loop) {
  if (haveParticle("on")) particle->setActive(true);
  if (!loop) startRoutine(offLater());
}

void FireFXController::ParticleOff() {
  if (haveParticle("off")) particle->setActive(false);
}

Routine FireFXController::offLater() {
  co_await wait(kOneShotSeconds);
  // Checks the effect again, since it may have gone during the wait.
  ParticleOff();
}

}  // namespace hp
