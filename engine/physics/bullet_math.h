/*
 * Converts vectors, quaternions and poses between glm and Bullet, and adds two small numeric
 * helpers for the colliders, joints and physics world.
 */
#pragma once
// Conversions between the engine's glm types and Bullet's; private to the physics module.
#include <btBulletDynamicsCommon.h>

#include "engine/core/math.h"

namespace hp::physics_detail {

inline btVector3 toBt(const Vec3& v) { return {v.x, v.y, v.z}; }
inline Vec3 toVec(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion toBt(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
// Quat's constructor takes w first, whereas Bullet's takes it last, so the order changes here.
inline Quat toQuat(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }
inline btTransform toBt(const Vec3& position, const Quat& rotation) {
  return btTransform(toBt(rotation), toBt(position));
}

inline float maxAbs(const Vec3& v) { return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}); }
inline bool finite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace hp::physics_detail
