/*
 * Startup checks for an animator and a non-empty name list, then a single endless routine picks a
 * name at random, raises that bool and lowers it again, with a freshly drawn pause after each
 * change.
 */
#include "game/stage/people_watching_anim.h"

#include <string>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"

namespace hp {

void PeopleWatchingAnim::start() {
  anim = gameObject().getComponent<Animator>();
  if (!anim) {
    Debug::error(gameObject().name() + ": a watching spectator needs an animator on its own object");
    return;
  }
  if (anims.empty()) {
    Debug::error(gameObject().name() + ": a watching spectator needs at least one animation name");
    return;
  }
  startRoutine(watch());
}

int PeopleWatchingAnim::pauseSeconds() { return Random::range(4, 8); }

Routine PeopleWatchingAnim::watch() {
  for (;;) {
    // The upper bound is exclusive, so three names give index 0, 1 or 2. The name is copied so
    // that the bool lowered after the pause is the one that was raised.
    const std::string chosen = anims[std::size_t(Random::range(0, int(anims.size())))];
    if (anim) anim->setBool(chosen, true);
    co_await wait(pauseSeconds());
    if (anim) anim->setBool(chosen, false);
    co_await wait(pauseSeconds());
  }
}

}  // namespace hp
