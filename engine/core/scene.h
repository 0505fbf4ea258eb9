#pragma once
// A loaded scene: the objects it owns, in creation order.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace hp {

class GameObject;
class World;

class Scene {
 public:
  Scene(World& world, std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  World& world() const { return world_; }

  /// A new root object (or child of `parent`) in this scene.
  GameObject& createObject(std::string name, class Transform* parent = nullptr);

  /// Every object of the scene in creation order (roots and children alike).
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
  std::vector<GameObject*> rootObjects() const;
  std::size_t objectCount() const { return objects_.size(); }

  GameObject* find(std::string_view name, bool includeInactive) const;

 private:
  friend class World;
  friend class GameObject;
  friend class Transform;
  friend class SceneManager;

  std::unique_ptr<GameObject> take(GameObject& object);
  void adopt(std::unique_ptr<GameObject> object);

  World& world_;
  std::string name_;
  std::vector<std::unique_ptr<GameObject>> objects_;
};

}  // namespace hp
