/*
 * Attaches components, keeps an object's effective active state in step with its ancestors, and
 * hands destruction to the world. Changing the active flag or the parent leads to the same
 * refresh, which reports the components to the world and then descends through the children. Hooks
 * may run during it, so its loops allow for lists and flags changing underway.
 */
#include "engine/core/game_object.h"

#include "engine/core/debug.h"
#include "engine/core/world.h"

namespace hp {

std::uint32_t nextComponentClassId() {
  static std::uint32_t last = 0;
  // Incrementing first makes the first id 1, which keeps 0 free to mean an unknown class.
  return ++last;
}

GameObject::GameObject(std::string name, Scene& scene) : name_(std::move(name)), scene_(&scene), transform_(*this) {}

GameObject::~GameObject() {
  markDead();
  // Cleared in the body, while the object's other fields still exist for component destructors
  // that reach back to it.
  components_.clear();
}

GameObject& GameObject::create(std::string name, Transform* parent) {
  Scene& scene = parent ? parent->gameObject().scene() : World::current().activeScene();
  return scene.createObject(std::move(name), parent);
}

World& GameObject::world() const { return scene_->world(); }

void GameObject::attach(std::unique_ptr<Component> component) {
  component->gameObject_ = this;
  Component& added = *component;
  hooks_ |= std::uint8_t((added.hasUpdate_ ? kUpdateHook : 0) | (added.hasLateUpdate_ ? kLateUpdateHook : 0) |
                         (added.hasGui_ ? kGuiHook : 0));
  components_.push_back(std::move(component));
  world().noteStructureChanged();
  if (activeInHierarchy_) world().activateComponent(added);
}

void GameObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  refreshActiveInHierarchy();
}

void GameObject::refreshActiveInHierarchy() {
  const Transform* parent = transform_.parent();
  const bool now = activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
  // Descendants depend only on this result and their own flags, so an unchanged one ends the walk
  // here.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  World& w = world();
  w.noteStructureChanged();
  // Index loops: a hook may add components or children.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    if (now) {
      w.activateComponent(*components_[i]);
    } else {
      w.deactivateComponent(*components_[i], true);
    }
    if (activeInHierarchy_ != now) return;  // a hook flipped us back; that call did the rest
  }
  // Copied because hooks run further down may change the live child list and invalidate its
  // iterators.
  const std::vector<Transform*> children = transform_.children();
  for (Transform* child : children) child->gameObject().refreshActiveInHierarchy();
}

void GameObject::onParentChanged() {
  Transform* parent = transform_.parent();
  if (parent && &parent->gameObject().scene() != scene_) {
    // Children live in their parent's scene.
    Scene& target = parent->gameObject().scene();
    std::vector<GameObject*> subtree{this};
    // The list grows while it is walked, hence the index; the whole subtree is gathered, parents
    // before children, before any object changes scene.
    for (std::size_t i = 0; i < subtree.size(); ++i) {
      for (Transform* c : subtree[i]->transform_.children()) subtree.push_back(&c->gameObject());
    }
    for (GameObject* g : subtree) target.adopt(g->scene_->take(*g));
  }
  refreshActiveInHierarchy();
}

void destroy(GameObject& object) { object.world().requestDestroy(object); }
void destroy(Component& component) { component.gameObject().world().requestDestroy(component); }

void destroy(GameObject& object, float seconds) { object.world().requestDestroy(object, seconds); }

}  // namespace hp
