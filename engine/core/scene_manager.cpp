/*
 * Maps scene names to builder functions and switches the active scene on request. Direct and
 * asynchronous requests are stored and carried out by the end-of-frame step, where a direct one
 * wins; the immediate variant switches inside the call. All three end in the same switch routine,
 * which replaces the scene, runs the builder and raises the events around it.
 */
#include "engine/core/scene_manager.h"

#include "engine/core/debug.h"
#include "engine/core/world.h"

namespace hp {

void SceneManager::registerScene(const std::string& name, Builder builder) { builders_[name] = std::move(builder); }

void SceneManager::loadScene(const std::string& name) {
  if (!hasScene(name)) {
    Debug::error("Scene \"" + name + "\" is not a known scene; staying in \"" + world_.activeScene().name() + "\"");
    return;
  }
  // A second request in the same frame overwrites the first, so the last name wins.
  pendingName_ = name;
}

std::shared_ptr<AsyncOperation> SceneManager::loadSceneAsync(const std::string& name) {
  auto op = std::make_shared<AsyncOperation>();
  op->sceneName = name;
  if (!hasScene(name)) {
    Debug::error("Scene \"" + name + "\" is not a known scene; staying in \"" + world_.activeScene().name() + "\"");
    op->failed = true;
    return op;
  }
  // A newer load supersedes one still in progress; its waiters learn that it will not finish.
  if (pendingAsync_) pendingAsync_->failed = true;
  pendingAsync_ = op;
  return op;
}

std::vector<std::string> SceneManager::sceneNames() const {
  std::vector<std::string> names;
  for (const auto& [name, builder] : builders_) names.push_back(name);
  return names;
}

bool SceneManager::loadSceneImmediately(const std::string& name) {
  if (!hasScene(name)) {
    Debug::error("Scene \"" + name + "\" is not a known scene; staying in \"" + world_.activeScene().name() + "\"");
    return false;
  }
  switchTo(name);
  return true;
}

void SceneManager::dontDestroyOnLoad(GameObject& object) {
  if (object.transform().parent()) {
    Debug::warning("dontDestroyOnLoad only works for root objects: " + object.name());
    return;
  }
  Scene& persistent = world_.persistentScene();
  if (&object.scene() == &persistent) return;
  // The list grows while it is walked, gathering the subtree breadth first. It is complete before
  // anything moves.
  std::vector<GameObject*> subtree{&object};
  for (std::size_t i = 0; i < subtree.size(); ++i) {
    for (Transform* c : subtree[i]->transform().children()) subtree.push_back(&c->gameObject());
  }
  // Each object moves separately because scenes own descendants individually, not through their
  // parent.
  for (GameObject* g : subtree) persistent.adopt(g->scene().take(*g));
}

void SceneManager::endOfFrame() {
  if (!pendingName_.empty()) {
    // Emptied before the switch, so a load requested while the new scene is being built survives
    // to the next end of frame.
    const std::string name = std::exchange(pendingName_, {});
    if (pendingAsync_) {
      // A direct load supersedes an asynchronous one still in progress.
      pendingAsync_->failed = true;
      pendingAsync_.reset();
    }
    switchTo(name);
    return;
  }
  if (!pendingAsync_) return;
  auto op = pendingAsync_;
  op->framesElapsed += 1;
  // With asyncFrames_ at 3, four calls give 0.225, 0.45, 0.675 and 0.9; the fourth goes on to
  // switch and sets 1.
  op->progress = 0.9f * float(op->framesElapsed) / float(asyncFrames_ + 1);
  if (op->framesElapsed < asyncFrames_ + 1) return;
  // Released first, so an asynchronous load started by the builder does not mark this finished one
  // as failed.
  pendingAsync_.reset();
  switchTo(op->sceneName);
  op->progress = 1.0f;
  op->isDone = true;
  op->completed.raise();
}

void SceneManager::switchTo(const std::string& name) {
  auto it = builders_.find(name);
  if (it == builders_.end()) return;
  world_.replaceActiveScene(name);
  sceneBuilding.raise(name);
  {
    // The inner block ends the construction scope before sceneLoaded is raised, so its listeners
    // run outside it.
    ConstructionScope scope(world_);
    it->second(world_.activeScene());
  }
  Debug::log("Loaded scene " + name);
  sceneLoaded.raise(name);
}

namespace Scenes {
void loadScene(const std::string& name) { World::current().sceneManager().loadScene(name); }
std::shared_ptr<AsyncOperation> loadSceneAsync(const std::string& name) {
  return World::current().sceneManager().loadSceneAsync(name);
}
void dontDestroyOnLoad(GameObject& object) { World::current().sceneManager().dontDestroyOnLoad(object); }
const std::string& activeSceneName() { return World::current().activeScene().name(); }
}  // namespace Scenes

}  // namespace hp
