/*
 * Forwards a component's calls to its object and that object's world, which handles activation and
 * routines. The object pointer stays null until the component is attached, so a constructor cannot
 * rely on these methods.
 */
#include "engine/core/component.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace hp {

Component::~Component() { markDead(); }

Transform& Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name(); }

bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_->activeInHierarchy(); }

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  // Stored before the world is told, so code run by that call already sees the new value.
  enabled_ = enabled;
  World& world = gameObject_->world();
  if (enabled) {
    world.activateComponent(*this);
  } else {
    world.deactivateComponent(*this, false);
  }
}

RoutineHandle Component::startRoutine(Routine routine) {
  if (!gameObject_->activeInHierarchy() || destroyed_) {
    Debug::warning("Routine not started: " + gameObject_->name() + " is inactive");
    return {};
  }
  return gameObject_->world().routines().start(*this, std::move(routine));
}

void Component::stopAllRoutines() { gameObject_->world().routines().stopAllOf(*this); }

}  // namespace hp
