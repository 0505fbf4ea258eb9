#pragma once
// A scene object: name, tag, active flag, one transform, components and children.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace hp {

class Scene;
class World;

/// A small number of its own for every component class, handed out on first use.
std::uint32_t nextComponentClassId();
template <class T>
std::uint32_t componentClassId() {
  static const std::uint32_t id = nextComponentClassId();
  return id;
}

/// `component` as a T, or null. The answer depends only on the component's own class, so it is
/// worked out once per class and kept: a dynamic_cast walks the class hierarchy by name, and
/// the frame asks this thousands of times.
template <class T>
T* componentAs(Component* component) {
  if constexpr (std::is_base_of_v<Component, T>) {
    enum Answer : std::int8_t { Unknown, No, Yes };
    static std::vector<Answer> known;  // by class id; the game's components live on the main thread
    const std::uint32_t id = component->classId_;
    if (id == 0) return dynamic_cast<T*>(component);
    if (id < known.size() && known[id] != Unknown) return known[id] == Yes ? static_cast<T*>(component) : nullptr;
    T* match = dynamic_cast<T*>(component);
    if (id >= known.size()) known.resize(id + 1, Unknown);
    known[id] = match ? Yes : No;
    return match;
  } else {
    return dynamic_cast<T*>(component);
  }
}

class GameObject : public Object {
 public:
  ~GameObject() override;

  /// A new object in the active scene (or under `parent`, in the parent's scene).
  static GameObject& create(std::string name, Transform* parent = nullptr);

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  bool compareTag(std::string_view tag) const { return tag_ == tag; }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene& scene() const { return *scene_; }
  World& world() const;

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);
  /// Destruction was requested and happens at the end of the frame.
  bool destroyPending() const { return destroyPending_; }

  template <class T, class... Args>
  T& addComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    component->hasUpdate_ = !std::is_same_v<decltype(&T::update), decltype(&Component::update)>;
    component->hasLateUpdate_ = !std::is_same_v<decltype(&T::lateUpdate), decltype(&Component::lateUpdate)>;
    component->hasGui_ = !std::is_same_v<decltype(&T::onGui), decltype(&Component::onGui)>;
    component->classId_ = componentClassId<T>();
    attach(std::move(component));
    return ref;
  }

  template <class T>
  T* getComponent() const {
    for (const auto& c : components_) {
      if (c->destroyed_) continue;
      if (auto* match = componentAs<T>(c.get())) return match;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponents() const {
    std::vector<T*> found;
    appendComponents(found);
    return found;
  }
  /// getComponents, added to the end of `found`.
  template <class T>
  void appendComponents(std::vector<T*>& found) const {
    for (const auto& c : components_) {
      if (c->destroyed_) continue;
      if (auto* match = componentAs<T>(c.get())) found.push_back(match);
    }
  }
  /// This object first, then descendants depth first; inactive ones only when asked.
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* own = getComponent<T>()) return own;
    for (Transform* child : transform_.children()) {
      if (T* found = child->gameObject().getComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    collectInChildren<T>(found, includeInactive);
    return found;
  }
  /// This object first, then its ancestors.
  template <class T>
  T* getComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent()) {
      if (T* found = t->gameObject().getComponent<T>()) return found;
    }
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class Scene;
  friend class World;
  friend class Transform;
  friend class Component;

  GameObject(std::string name, Scene& scene);
  void attach(std::unique_ptr<Component> component);
  void onParentChanged();
  void refreshActiveInHierarchy();
  template <class T>
  void collectInChildren(std::vector<T*>& found, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (T* c : getComponents<T>()) found.push_back(c);
    for (Transform* child : transform_.children()) child->gameObject().collectInChildren<T>(found, includeInactive);
  }

  std::string name_;
  std::string tag_ = "Untagged";
  Scene* scene_;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  // Which per-frame hooks any of its components has (update, lateUpdate, onGui), so the
  // frame's passes step over objects with none to call. Never cleared: at worst a pass looks
  // at an object whose hook has gone.
  enum Hook : std::uint8_t { kUpdateHook = 1, kLateUpdateHook = 2, kGuiHook = 4 };
  std::uint8_t hooks_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyPending_ = false;
};

/// Requests destruction at the end of the frame (onDisable, then onDestroy, for the object and
/// its descendants). Safe to call more than once.
void destroy(GameObject& object);
void destroy(Component& component);
/// Like destroy, after `seconds` of scaled game time.
void destroy(GameObject& object, float seconds);

}  // namespace hp
