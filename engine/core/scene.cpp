/*
 * Keeps a scene's objects in one flat owning list, children included, while the hierarchy lives in
 * the transforms as plain pointers. Creating, removing or adopting an object tells the world that
 * the structure changed.
 */
#include "engine/core/scene.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace hp {

Scene::Scene(World& world, std::string name) : world_(world), name_(std::move(name)) {}
Scene::~Scene() = default;

GameObject& Scene::createObject(std::string name, Transform* parent) {
  // A child belongs to its parent's scene, so the call is passed on there when the scenes differ.
  if (parent && &parent->gameObject().scene() != this) {
    return parent->gameObject().scene().createObject(std::move(name), parent);
  }
  std::unique_ptr<GameObject> object(new GameObject(std::move(name), *this));
  GameObject& ref = *object;
  objects_.push_back(std::move(object));
  world_.noteStructureChanged();
  if (parent) {
    ref.transform_.parent_ = parent;
    parent->children_.push_back(&ref.transform_);
    // A child created under an inactive parent starts inactive in the hierarchy.
    ref.activeInHierarchy_ = parent->gameObject().activeInHierarchy();
  }
  return ref;
}

std::vector<GameObject*> Scene::rootObjects() const {
  std::vector<GameObject*> roots;
  for (const auto& o : objects_) {
    if (!o->transform().parent()) roots.push_back(o.get());
  }
  return roots;
}

// With duplicate names the earliest in list order wins.
GameObject* Scene::find(std::string_view name, bool includeInactive) const {
  for (const auto& o : objects_) {
    if (o->name() == name && (includeInactive || o->activeInHierarchy())) return o.get();
  }
  return nullptr;
}

// Hands ownership to the caller, or returns null if the object is not in this scene. The object's
// scene pointer is unchanged until adopt sets it.
std::unique_ptr<GameObject> Scene::take(GameObject& object) {
  auto it = std::find_if(objects_.begin(), objects_.end(), [&](const auto& o) { return o.get() == &object; });
  if (it == objects_.end()) return nullptr;
  std::unique_ptr<GameObject> owned = std::move(*it);
  objects_.erase(it);
  world_.noteStructureChanged();
  return owned;
}

void Scene::adopt(std::unique_ptr<GameObject> object) {
  if (!object) return;
  object->scene_ = this;
  objects_.push_back(std::move(object));
  world_.noteStructureChanged();
}

}  // namespace hp
