#pragma once
// Collision shapes attached to scene objects. A collider joins the nearest enabled RigidBody on
// its own object or an ancestor; without one it is static geometry that follows its transform.
// Trigger colliders never push anything: they report overlaps through onTriggerEnter/Exit.
// A collider keeps the placement relative to its body that it had when it joined; changing a
// setting (or re-enabling it) places it afresh.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"

class btCollisionShape;
class btStridingMeshInterface;

namespace hp {

class RigidBody;
namespace physics_detail {
struct ColliderRecord;
}

/// A Bullet shape and whatever storage it points into.
struct BuiltShape {
  BuiltShape();
  ~BuiltShape();
  BuiltShape(BuiltShape&&) noexcept;
  BuiltShape& operator=(BuiltShape&&) noexcept;
  std::unique_ptr<btStridingMeshInterface> mesh;
  std::unique_ptr<btCollisionShape> shape;
};

class Collider : public Component {
 public:
  bool isTrigger() const { return isTrigger_; }
  void setIsTrigger(bool trigger);
  /// Offset of the shape from the object's origin, in the object's local (scaled) space.
  Vec3 center() const { return center_; }
  void setCenter(const Vec3& center);

  /// The body this collider moves with, if any (null for static geometry and triggers).
  RigidBody* attachedRigidBody() const;
  /// Registered with the physics world (enabled on an active object).
  bool simulated() const { return record_ != nullptr; }

  /// Builds the shape for the given world scale; false (with a log line) when it cannot.
  virtual bool buildShape(const Vec3& scale, BuiltShape& out) const = 0;
  /// Whether this shape may move with a dynamic body (triangle meshes may not).
  virtual bool supportsDynamicBody() const { return true; }

  void onEnable() override;
  void onDisable() override;

 protected:
  /// Shape parameters changed: rebuild before the next step.
  void shapeChanged();

 private:
  friend class PhysicsWorld;
  bool isTrigger_ = false;
  Vec3 center_{0, 0, 0};
  physics_detail::ColliderRecord* record_ = nullptr;
};

class BoxCollider : public Collider {
 public:
  explicit BoxCollider(const Vec3& size = {1, 1, 1});
  Vec3 size() const { return size_; }
  void setSize(const Vec3& size);
  bool buildShape(const Vec3& scale, BuiltShape& out) const override;

 private:
  Vec3 size_;
};

class SphereCollider : public Collider {
 public:
  explicit SphereCollider(float radius = 0.5f);
  float radius() const { return radius_; }
  void setRadius(float radius);
  bool buildShape(const Vec3& scale, BuiltShape& out) const override;

 private:
  float radius_;
};

enum class Axis { X, Y, Z };

class CapsuleCollider : public Collider {
 public:
  /// `height` is the full length from cap tip to cap tip, along `direction`.
  explicit CapsuleCollider(float radius = 0.5f, float height = 2.0f, Axis direction = Axis::Y);
  float radius() const { return radius_; }
  void setRadius(float radius);
  float height() const { return height_; }
  void setHeight(float height);
  Axis direction() const { return direction_; }
  void setDirection(Axis direction);
  bool buildShape(const Vec3& scale, BuiltShape& out) const override;

 private:
  float radius_;
  float height_;
  Axis direction_;
};

}  // namespace hp
