#pragma once
// A pool of one effect's instances, made in advance and reused oldest-returned first. Instances
// in the pool are inactive children of the pool's object; an instance in use is active and at
// the top of the scene. The pool never destroys an instance and never shrinks.
#include <deque>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/template.h"

namespace hp {

class GameObject;

class XPObjectPool : public Component {
 public:
  /// The effect's variants; each new instance comes from one chosen at random.
  std::vector<Template> m_Templates;
  /// Instances made when the pool is created.
  int m_NumberInPool = 5;
  /// Inactive instances ready for use, the one returned longest ago first.
  std::deque<Ref<GameObject>> m_Pool;

  /// Makes one inactive instance and appends it; with a missing template, an error and nothing.
  void AddToPool();
  /// An instance, active and detached, made on demand when the pool is empty; null when the
  /// chosen template is missing.
  GameObject* GetGameObjectFromPool();
  void ReturnGameObjectToPool(GameObject& go);

  void awake() override;
};

}  // namespace hp
