/*
 * Makes one clock per world, on the first call that finds none.
 */
#include "content/scenes/scene_parts.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "game/monetisation/xp_time_nagging.h"

namespace hp::content {

void addTimeKeeping(Scene& scene) {
  if (scene.world().findObjectOfType<XPTimeNagging>(true)) return;
  GameObject& clock = scene.createObject("TimeNagging");
  clock.addComponent<XPTimeNagging>();
  // Otherwise the clock would go with its scene and the next call would make a fresh one.
  scene.world().sceneManager().dontDestroyOnLoad(clock);
}

}  // namespace hp::content
