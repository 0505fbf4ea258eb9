#pragma once
// What the physics world keeps per component; private to the physics module.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/collider.h"

namespace hp {
class RigidBody;
class Joint;
}  // namespace hp

namespace hp::physics_detail {

// Stored in btCollisionObject::userIndex to tell what userPointer points at.
enum NativeKind : int { kBodyObject = 1, kColliderObject = 2 };

struct BodyRecord;

struct ColliderRecord {
  Collider* component = nullptr;
  std::uint64_t id = 0;
  BuiltShape shape;
  bool shapeValid = false;
  bool shapeDirty = true;
  Vec3 builtScale{0, 0, 0};
  // The body whose compound shape holds this collider (null: it has its own object).
  BodyRecord* owner = nullptr;
  // The nearest simulated body above it, even when it does not join it (triggers, meshes).
  BodyRecord* ancestorBody = nullptr;
  std::unique_ptr<btCollisionObject> standalone;
  Vec3 lastPosition{0, 0, 0};
  Quat lastRotation{1, 0, 0, 0};
  bool refusalLogged = false;
};

struct BodyRecord {
  RigidBody* component = nullptr;
  std::unique_ptr<btDefaultMotionState> motion;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btRigidBody> body;
  std::vector<ColliderRecord*> colliders;  // in compound child order
  bool shapeDirty = true;
  bool kinematicInWorld = false;
  Vec3 lastPosition{0, 0, 0};
  Quat lastRotation{1, 0, 0, 0};
};

struct JointRecord {
  Joint* component = nullptr;
  std::unique_ptr<btTypedConstraint> constraint;
  BodyRecord* a = nullptr;
  BodyRecord* b = nullptr;
  bool problemLogged = false;
};

}  // namespace hp::physics_detail
