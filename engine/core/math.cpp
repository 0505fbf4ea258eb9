#include "engine/core/math.h"

namespace hp {

Color lerp(const Color& a, const Color& b, float t) {
  t = clamp01(t);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Quat angleAxis(float degrees, const Vec3& axis) {
  const float length = glm::length(axis);
  if (length < 1e-12f) return Quat(1, 0, 0, 0);
  return glm::angleAxis(glm::radians(degrees), axis / length);
}

Quat quatFromEuler(const Vec3& degrees) {
  return angleAxis(degrees.y, axes::up) * angleAxis(degrees.x, axes::right) * angleAxis(degrees.z, axes::forward);
}

float wrapDegrees360(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0) wrapped += 360.0f;
  // Float noise turns an exact 360 (or 0) into 359.9999; those read as 0 so the seam is clean.
  if (wrapped >= 360.0f - 1e-3f) wrapped = 0.0f;
  return wrapped;
}

Vec3 eulerFromQuat(const Quat& qIn) {
  const glm::mat3 m = glm::mat3_cast(glm::normalize(qIn));
  // glm is column-major: m[col][row]. For R = Ry·Rx·Rz: R(1,2) = -sin x, R(1,0) = cos x sin z,
  // R(1,1) = cos x cos z, R(0,2) = sin y cos x, R(2,2) = cos y cos x.
  const float r12 = m[2][1];
  const float sinX = std::clamp(-r12, -1.0f, 1.0f);
  float x = std::asin(sinX);
  float y = 0, z = 0;
  if (std::fabs(sinX) < 0.99999f) {
    z = std::atan2(m[0][1], m[1][1]);
    y = std::atan2(m[2][0], m[2][2]);
  } else {
    // Gimbal lock: z is folded into y.
    z = 0;
    y = std::atan2(-m[0][2], m[0][0]);
  }
  return {wrapDegrees360(glm::degrees(x)), wrapDegrees360(glm::degrees(y)), wrapDegrees360(glm::degrees(z))};
}

float angleBetween(const Quat& a, const Quat& b) {
  const float d = std::min(std::fabs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
  return glm::degrees(2.0f * std::acos(d));
}

Quat lookRotation(const Vec3& forwardIn, const Vec3& upIn) {
  if (glm::length(forwardIn) < 1e-9f) return Quat(1, 0, 0, 0);
  const Vec3 f = glm::normalize(forwardIn);
  Vec3 r = glm::cross(upIn, f);
  if (glm::length(r) < 1e-6f) r = glm::cross(std::fabs(f.y) < 0.9f ? axes::up : axes::right, f);
  r = glm::normalize(r);
  const Vec3 u = glm::cross(f, r);
  glm::mat3 basis(r, u, f);  // columns: local x, y, z axes in world space
  return glm::normalize(glm::quat_cast(basis));
}

float deltaAngle(float current, float target) {
  float delta = std::fmod(target - current, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  if (delta <= -180.0f) delta += 360.0f;
  return delta;
}

float moveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

Vec3 moveTowards(const Vec3& current, const Vec3& target, float maxDistance) {
  const Vec3 delta = target - current;
  const float distance = glm::length(delta);
  if (distance <= maxDistance || distance < 1e-9f) return target;
  return current + delta / distance * maxDistance;
}

}  // namespace hp
