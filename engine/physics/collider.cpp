/*
 * Holds the settings of box, sphere and capsule colliders and turns them into Bullet shapes on
 * request. Setters that accept a value store it and call shapeChanged(), which only tells the
 * physics world that the collider is out of date. The physics world calls buildShape() with the
 * object's world scale at its next structure sync. Enabling and disabling register and unregister
 * the collider there; record_ is null while it is unregistered, and settings changed in that state
 * are simply stored.
 */
#include "engine/physics/collider.h"

#include <btBulletDynamicsCommon.h>

#include <string>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/physics_records.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"

namespace hp {

using physics_detail::maxAbs;

BuiltShape::BuiltShape() = default;
BuiltShape::~BuiltShape() {
  shape.reset();  // the shape may point into the mesh
  mesh.reset();
}
BuiltShape::BuiltShape(BuiltShape&&) noexcept = default;
// Moves the shape first, so the old shape is destroyed while the mesh it may point into still
// exists. A defaulted operator would assign in declaration order, mesh first, and free that mesh
// too early.
BuiltShape& BuiltShape::operator=(BuiltShape&& other) noexcept {
  shape = std::move(other.shape);
  mesh = std::move(other.mesh);
  return *this;
}

namespace {
// Below this a shape degenerates inside Bullet; flat boxes stay flat but not empty.
constexpr float kMinimumExtent = 0.001f;
// Bullet's default margin, shrunk for small shapes so it never eats the whole shape.
constexpr float kDefaultMargin = 0.04f;

// NaN fails isfinite and is refused along with infinities and negatives. Zero passes, because
// buildShape() clamps what it derives from it.
bool validLength(float value) { return std::isfinite(value) && value >= 0; }
}  // namespace

void Collider::setIsTrigger(bool trigger) {
  if (isTrigger_ == trigger) return;
  isTrigger_ = trigger;
  shapeChanged();
}

void Collider::setCenter(const Vec3& center) {
  if (!physics_detail::finite(center)) {
    Debug::warning("Collider on '" + gameObject().name() + "': centre must be finite; keeping the current one");
    return;
  }
  center_ = center;
  shapeChanged();
}

RigidBody* Collider::attachedRigidBody() const {
  // The owner is set only by the physics world's structure sync, so a collider enabled since the
  // last sync still reports null here.
  return record_ && record_->owner ? record_->owner->component : nullptr;
}

void Collider::onEnable() { gameObject().world().get<PhysicsWorld>().add(*this); }

void Collider::onDisable() {
  if (auto* physics = gameObject().world().find<PhysicsWorld>()) physics->remove(*this);
}

void Collider::shapeChanged() {
  // Nothing to rebuild before registration: a new record starts with shapeDirty set and picks up
  // the current settings then.
  if (!record_) return;
  if (auto* physics = gameObject().world().find<PhysicsWorld>()) physics->colliderChanged(*this);
}

BoxCollider::BoxCollider(const Vec3& size) : size_(size) {
  if (!validLength(size.x) || !validLength(size.y) || !validLength(size.z)) {
    Debug::warning("BoxCollider size must be finite and not negative; using 1 x 1 x 1");
    size_ = {1, 1, 1};
  }
}

void BoxCollider::setSize(const Vec3& size) {
  if (!validLength(size.x) || !validLength(size.y) || !validLength(size.z)) {
    Debug::warning("BoxCollider on '" + gameObject().name() + "': size must be finite and not negative; keeping " +
                   std::to_string(size_.x) + " x " + std::to_string(size_.y) + " x " + std::to_string(size_.z));
    return;
  }
  size_ = size;
  shapeChanged();
}

bool BoxCollider::buildShape(const Vec3& scale, BuiltShape& out) const {
  // btBoxShape takes half extents. abs() drops the sign of a mirrored scale: size (2, 0, 1) at
  // scale (1, 1, -3) gives (1, 0.001, 1.5).
  const Vec3 half = glm::max(glm::abs(size_ * scale) * 0.5f, Vec3(kMinimumExtent));
  auto box = std::make_unique<btBoxShape>(physics_detail::toBt(half));
  // At most half of the thinnest half extent: a box 0.02 thick has a half extent of 0.01 and gets
  // a margin of 0.005.
  box->setMargin(std::min(kDefaultMargin, std::min({half.x, half.y, half.z}) * 0.5f));
  out.shape = std::move(box);
  return true;
}

SphereCollider::SphereCollider(float radius) : radius_(radius) {
  if (!validLength(radius)) {
    Debug::warning("SphereCollider radius must be finite and not negative; using 0.5");
    radius_ = 0.5f;
  }
}

void SphereCollider::setRadius(float radius) {
  if (!validLength(radius)) {
    Debug::warning("SphereCollider on '" + gameObject().name() + "': radius must be finite and not negative; keeping " +
                   std::to_string(radius_));
    return;
  }
  radius_ = radius;
  shapeChanged();
}

bool SphereCollider::buildShape(const Vec3& scale, BuiltShape& out) const {
  // A sphere cannot stretch, so the largest scale axis wins: radius 0.5 at scale (1, 2, 1) becomes
  // 1.
  out.shape = std::make_unique<btSphereShape>(std::max(radius_ * maxAbs(scale), kMinimumExtent));
  return true;
}

CapsuleCollider::CapsuleCollider(float radius, float height, Axis direction)
    : radius_(radius), height_(height), direction_(direction) {
  if (!validLength(radius) || !validLength(height)) {
    Debug::warning("CapsuleCollider radius and height must be finite and not negative; using 0.5 and 2");
    radius_ = 0.5f;
    height_ = 2.0f;
  }
}

void CapsuleCollider::setRadius(float radius) {
  if (!validLength(radius)) {
    Debug::warning("CapsuleCollider on '" + gameObject().name() +
                   "': radius must be finite and not negative; keeping " + std::to_string(radius_));
    return;
  }
  radius_ = radius;
  shapeChanged();
}

void CapsuleCollider::setHeight(float height) {
  if (!validLength(height)) {
    Debug::warning("CapsuleCollider on '" + gameObject().name() +
                   "': height must be finite and not negative; keeping " + std::to_string(height_));
    return;
  }
  height_ = height;
  shapeChanged();
}

void CapsuleCollider::setDirection(Axis direction) {
  direction_ = direction;
  shapeChanged();
}

bool CapsuleCollider::buildShape(const Vec3& scale, BuiltShape& out) const {
  const Vec3 s = glm::abs(scale);
  // The length follows the scale of the capsule's own axis, the radius the larger of the other
  // two.
  float along = s.y, across = std::max(s.x, s.z);
  if (direction_ == Axis::X) along = s.x, across = std::max(s.y, s.z);
  if (direction_ == Axis::Z) along = s.z, across = std::max(s.x, s.y);
  // Clamped before the straight part is derived from it. Radius 0.5 and height 2 at scale 1 leave
  // a straight part of 1; a height below twice the radius leaves 0, which is a sphere.
  const float radius = std::max(radius_ * across, kMinimumExtent);
  // The height includes both caps; Bullet wants the straight part between them.
  const float straight = std::max(height_ * along - 2.0f * radius, 0.0f);
  switch (direction_) {
    case Axis::X: out.shape = std::make_unique<btCapsuleShapeX>(radius, straight); break;
    case Axis::Y: out.shape = std::make_unique<btCapsuleShape>(radius, straight); break;
    case Axis::Z: out.shape = std::make_unique<btCapsuleShapeZ>(radius, straight); break;
  }
  return true;
}

}  // namespace hp
