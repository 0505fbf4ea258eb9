#pragma once
#include <cstdint>
// Base of all behaviour attached to a scene object. Every hook is optional.
#include <string>

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace hp {

class GameObject;
class Transform;
class Collider;
struct PointerEvent;

class Component : public Object {
 public:
  ~Component() override;

  GameObject& gameObject() const { return *gameObject_; }
  /// Destroyed, and left in its object's list until the end of the frame.
  bool isDestroyed() const { return destroyed_; }
  Transform& transform() const;
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  /// Enabled and on an object that is active in the hierarchy.
  bool isActiveAndEnabled() const;

  /// Starts a routine owned by this component; it runs at once up to its first wait.
  RoutineHandle startRoutine(Routine routine);
  void stopRoutine(const RoutineHandle& handle) { handle.stop(); }
  void stopAllRoutines();

  // Lifecycle hooks.
  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  virtual void update() {}
  virtual void lateUpdate() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}
  virtual void onGui() {}
  virtual void onTriggerEnter(Collider&) {}
  virtual void onTriggerExit(Collider&) {}
  virtual void onPointerDown(const PointerEvent&) {}
  virtual void onPointerUp(const PointerEvent&) {}
  virtual void onPointerClick(const PointerEvent&) {}
  virtual void onApplicationPause(bool) {}
  virtual void onApplicationQuit() {}

 private:
  friend class GameObject;
  friend class World;
  template <class T>
  friend T* componentAs(Component* component);

  GameObject* gameObject_ = nullptr;
  std::uint32_t classId_ = 0;  // of its own class, given by addComponent (0: not known)
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // onEnable ran and onDisable has not yet
  bool destroyed_ = false;
  bool startQueued_ = false;
  bool hasUpdate_ = true;
  bool hasLateUpdate_ = true;
  bool hasGui_ = true;
};

}  // namespace hp
