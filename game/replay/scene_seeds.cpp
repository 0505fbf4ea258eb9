/*
 * Listens for sceneBuilding from construction to destruction and reseeds the world's generator
 * each time it is raised.
 */
#include "game/replay/scene_seeds.h"

#include "engine/core/scene_manager.h"
#include "engine/core/world.h"

namespace hp {

SceneSeeds::SceneSeeds(World& world) : world_(world), session_(world.random().next()) {
  subscription_ =
      world.sceneManager().sceneBuilding.subscribe([this](const std::string& name) { sceneBuilding(name); }, this);
}

SceneSeeds::~SceneSeeds() { world_.sceneManager().sceneBuilding.unsubscribe(subscription_); }

void SceneSeeds::sceneBuilding(const std::string&) {
  current_ = wanted_ ? *wanted_ : session_.next();
  // A requested seed serves one scene; the session stream does not advance for it.
  wanted_.reset();
  world_.random().reseed(current_);
}

}  // namespace hp
