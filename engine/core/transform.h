#pragma once
// Placement of a scene object: local position, rotation and scale under an optional parent.
// The world matrix and rotation are worked out when first asked for and kept until this
// transform or one above it changes, the same product as worked out afresh every time.
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace hp {

class GameObject;

enum class Space { Self, World };

class Transform : public Object {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}
  ~Transform() override;

  GameObject& gameObject() const { return owner_; }

  Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(const Vec3& p) {
    localPosition_ = p;
    invalidate();
  }
  Quat localRotation() const { return localRotation_; }
  void setLocalRotation(const Quat& q) {
    localRotation_ = glm::normalize(q);
    invalidate();
  }
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(const Vec3& s) {
    localScale_ = s;
    invalidate();
  }
  /// Local Euler angles (Z, then X, then Y), each read back in [0, 360).
  Vec3 localEulerAngles() const { return eulerFromQuat(localRotation_); }
  void setLocalEulerAngles(const Vec3& degrees) {
    localRotation_ = quatFromEuler(degrees);
    invalidate();
  }

  Vec3 position() const;
  void setPosition(const Vec3& world);
  Quat rotation() const;
  void setRotation(const Quat& world);
  Vec3 eulerAngles() const { return eulerFromQuat(rotation()); }
  void setEulerAngles(const Vec3& degrees) { setRotation(quatFromEuler(degrees)); }
  Vec3 lossyScale() const;

  Vec3 forward() const { return rotation() * axes::forward; }
  Vec3 up() const { return rotation() * axes::up; }
  Vec3 right() const { return rotation() * axes::right; }

  Mat4 localMatrix() const;
  Mat4 localToWorldMatrix() const;
  Mat4 worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }
  Vec3 transformPoint(const Vec3& local) const;
  Vec3 inverseTransformPoint(const Vec3& world) const;
  Vec3 transformDirection(const Vec3& local) const { return rotation() * local; }
  Vec3 inverseTransformDirection(const Vec3& world) const { return glm::inverse(rotation()) * world; }

  /// Turns about `axis` by `degrees`; in Space::Self the axis is in local coordinates.
  void rotate(const Vec3& axis, float degrees, Space space = Space::Self);
  /// Turns by Euler angles (Z, X, Y composition).
  void rotate(const Vec3& eulerDegrees, Space space = Space::Self);
  void translate(const Vec3& delta, Space space = Space::Self);
  void lookAt(const Vec3& worldTarget, const Vec3& worldUp = axes::up);

  Transform* parent() const { return parent_; }
  Transform& root();
  /// Re-parents; with `worldPositionStays` the world placement is kept, otherwise the local one.
  void setParent(Transform* newParent, bool worldPositionStays = true);
  const std::vector<Transform*>& children() const { return children_; }
  std::size_t childCount() const { return children_.size(); }
  Transform* child(std::size_t index) const { return index < children_.size() ? children_[index] : nullptr; }
  /// A descendant by name or by a "a/b/c" path of names.
  Transform* find(std::string_view path) const;
  bool isChildOf(const Transform& ancestor) const;
  int siblingIndex() const;

 private:
  friend class GameObject;
  friend class Scene;
  friend class World;
  void detachFromParent();
  /// Forgets the kept world placement of this transform and everything below it. A kept one
  /// below a forgotten one cannot exist (working one out works out its parent's first), so the
  /// walk stops where nothing is kept.
  void invalidate() const;

  GameObject& owner_;
  Vec3 localPosition_{0, 0, 0};
  Quat localRotation_{1, 0, 0, 0};
  Vec3 localScale_{1, 1, 1};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  mutable Mat4 world_{1.0f};
  mutable Quat worldRotation_{1, 0, 0, 0};
  mutable bool worldKept_ = false, rotationKept_ = false;
};

}  // namespace hp
