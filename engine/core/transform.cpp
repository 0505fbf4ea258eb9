/*
 * Works out world placement by walking up the parent chain, and turns world-space requests back
 * into local values. Local position, rotation and scale are what is stored; the world matrix and
 * rotation are caches filled on demand, so code that changes a local value or the parent must call
 * invalidate afterwards. Parent and child links are held on both sides, and setParent and
 * detachFromParent change them together.
 */
#include "engine/core/transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/game_object.h"

namespace hp {

Transform::~Transform() { markDead(); }

// Points are scaled first, then rotated, then moved, since the rightmost factor applies first.
Mat4 Transform::localMatrix() const {
  Mat4 m = glm::translate(Mat4(1.0f), localPosition_);
  m *= glm::mat4_cast(localRotation_);
  return glm::scale(m, localScale_);
}

void Transform::invalidate() const {
  if (!worldKept_ && !rotationKept_) return;
  worldKept_ = rotationKept_ = false;
  for (const Transform* child : children_) child->invalidate();
}

Mat4 Transform::localToWorldMatrix() const {
  if (!worldKept_) {
    world_ = parent_ ? parent_->localToWorldMatrix() * localMatrix() : localMatrix();
    worldKept_ = true;
  }
  return world_;
}

Vec3 Transform::position() const { return parent_ ? parent_->transformPoint(localPosition_) : localPosition_; }

void Transform::setPosition(const Vec3& world) {
  localPosition_ = parent_ ? parent_->inverseTransformPoint(world) : world;
  invalidate();
}

Quat Transform::rotation() const {
  if (!rotationKept_) {
    worldRotation_ = parent_ ? glm::normalize(parent_->rotation() * localRotation_) : localRotation_;
    rotationKept_ = true;
  }
  return worldRotation_;
}

void Transform::setRotation(const Quat& world) {
  // World rotation is parent times local, so the parent's inverse goes on the left to recover the
  // local part.
  localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * world : world);
  invalidate();
}

// Multiplies scales axis by axis and ignores rotation: under a parent scaled (2, 1, 1), a child
// turned 90 degrees about z still reports (2, 1, 1).
Vec3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

Vec3 Transform::transformPoint(const Vec3& local) const { return Vec3(localToWorldMatrix() * Vec4(local, 1.0f)); }

Vec3 Transform::inverseTransformPoint(const Vec3& world) const {
  return Vec3(worldToLocalMatrix() * Vec4(world, 1.0f));
}

void Transform::rotate(const Vec3& axis, float degrees, Space space) {
  const Quat turn = angleAxis(degrees, axis);
  if (space == Space::Self) {
    localRotation_ = glm::normalize(localRotation_ * turn);
    invalidate();
  } else {
    // Multiplying on the left turns about world axes; the Self branch multiplies on the right to
    // turn about its own.
    setRotation(turn * rotation());
  }
}

void Transform::rotate(const Vec3& eulerDegrees, Space space) {
  const Quat turn = quatFromEuler(eulerDegrees);
  if (space == Space::Self) {
    localRotation_ = glm::normalize(localRotation_ * turn);
    invalidate();
  } else {
    setRotation(turn * rotation());
  }
}

void Transform::translate(const Vec3& delta, Space space) {
  // A Self delta is rotated but not scaled, so its length is in world units.
  setPosition(position() + (space == Space::Self ? rotation() * delta : delta));
}

void Transform::lookAt(const Vec3& worldTarget, const Vec3& worldUp) {
  setRotation(lookRotation(worldTarget - position(), worldUp));
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

void Transform::detachFromParent() {
  if (!parent_) return;
  std::erase(parent_->children_, this);
  parent_ = nullptr;
  invalidate();
}

void Transform::setParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  for (Transform* p = newParent; p; p = p->parent_) {
    if (p == this) return;  // a transform cannot become its own descendant
  }
  // Read before detaching, because all three depend on the old parent.
  const Vec3 worldPos = position();
  const Quat worldRot = rotation();
  const Vec3 worldScale = lossyScale();
  detachFromParent();
  parent_ = newParent;
  if (parent_) parent_->children_.push_back(this);
  invalidate();
  if (worldPositionStays) {
    setPosition(worldPos);
    setRotation(worldRot);
    const Vec3 parentScale = parent_ ? parent_->lossyScale() : Vec3(1.0f);
    // A world scale of 6 under a parent scale of 2 gives a local 3; an axis where the parent is 0
    // takes the world value instead of dividing by zero.
    localScale_ = Vec3(parentScale.x != 0 ? worldScale.x / parentScale.x : worldScale.x,
                       parentScale.y != 0 ? worldScale.y / parentScale.y : worldScale.y,
                       parentScale.z != 0 ? worldScale.z / parentScale.z : worldScale.z);
    invalidate();
  }
  owner_.onParentChanged();
}

Transform* Transform::find(std::string_view path) const {
  const auto slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (Transform* c : children_) {
    if (c->owner_.name() == head) {
      if (slash == std::string_view::npos) return c;
      // When the rest of the path fails here, the search goes on to later siblings, which may
      // share this name.
      if (Transform* found = c->find(path.substr(slash + 1))) return found;
    }
  }
  return nullptr;
}

// The walk starts at this transform, so it counts as a child of itself.
bool Transform::isChildOf(const Transform& ancestor) const {
  for (const Transform* p = this; p; p = p->parent_) {
    if (p == &ancestor) return true;
  }
  return false;
}

int Transform::siblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  return int(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

}  // namespace hp
