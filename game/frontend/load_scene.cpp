/*
 * A coroutine waits and then calls Go(), which callers may also use directly without the wait.
 */
#include "game/frontend/load_scene.h"

#include "engine/core/scene_manager.h"

namespace hp {

void LoadScene::start() { startRoutine(goAfterDelay()); }

Routine LoadScene::goAfterDelay() {
  co_await wait(1.0);
  Go();
}

void LoadScene::Go() { Scenes::loadScene("2"); }

}  // namespace hp
