/*
 * Listens for landings while enabled and, on a successful one, triggers each pot that still
 * exists. A missing hub is looked for again only at the next enable.
 */
#include "content/places/fire_on_landing.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "game/gameflow/xp_game_events.h"

namespace hp::content {

void FireOnLanding::onEnable() {
  hub_ = XPGameEvents::instance;
  if (!hub_) {
    Debug::warning(gameObject().name() + ": no events hub, so the fire pots stay dark");
    return;
  }
  hub_->onPlayerLanded.subscribe(this, &FireOnLanding::landed);
}

void FireOnLanding::onDisable() {
  // The hub may be gone already, or never found, so it is checked first.
  if (XPGameEvents* hub = hub_.get()) hub->onPlayerLanded.unsubscribe(this, &FireOnLanding::landed);
  hub_.reset();
}

void FireOnLanding::landed(bool success) {
  if (!success) return;
  for (const Ref<FireFXController>& pot : pots) {
    if (pot) pot->ParticleOn(false);
  }
}

}  // namespace hp::content
