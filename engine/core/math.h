#pragma once
// Vector and rotation types of the engine. Space is left-handed: +X right, +Y up, +Z forward;
// angles at the API are degrees. The maths is glm's; only the renderer converts to OpenGL.
#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace hp {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// RGBA colour, components in 0..1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float red, float green, float blue, float alpha = 1.0f) : r(red), g(green), b(blue), a(alpha) {}
  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  static constexpr Color fromRgb(unsigned rgb, float alpha = 1.0f) {
    return {float((rgb >> 16) & 0xff) / 255.0f, float((rgb >> 8) & 0xff) / 255.0f, float(rgb & 0xff) / 255.0f, alpha};
  }
  constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
  bool operator==(const Color&) const = default;
};

Color lerp(const Color& a, const Color& b, float t);

namespace axes {
inline constexpr Vec3 right{1, 0, 0};
inline constexpr Vec3 up{0, 1, 0};
inline constexpr Vec3 forward{0, 0, 1};
}  // namespace axes

/// Rotation from local Euler angles in degrees, composed Z first, then X, then Y (q = qY·qX·qZ).
Quat quatFromEuler(const Vec3& degrees);
/// The Euler angles of a rotation in the same composition, each in [0, 360).
Vec3 eulerFromQuat(const Quat& q);
/// Rotation of `degrees` about `axis` (need not be unit length).
Quat angleAxis(float degrees, const Vec3& axis);
/// The angle in degrees between two rotations.
float angleBetween(const Quat& a, const Quat& b);
/// Rotation that turns +Z onto `forward` with +Y as close to `up` as possible.
Quat lookRotation(const Vec3& forward, const Vec3& up = axes::up);

/// Wraps an angle into [0, 360), snapping values a hair below 360 to 0.
float wrapDegrees360(float degrees);
/// Shortest signed difference from `current` to `target` in degrees, in (-180, 180].
float deltaAngle(float current, float target);

inline float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
/// Linear interpolation with t clamped to 0..1.
inline float lerpClamped(float a, float b, float t) { return a + (b - a) * clamp01(t); }
inline Vec3 lerpClamped(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * clamp01(t); }
float moveTowards(float current, float target, float maxDelta);
Vec3 moveTowards(const Vec3& current, const Vec3& target, float maxDistance);
inline bool approximately(float a, float b, float epsilon = 1e-5f) { return std::fabs(a - b) <= epsilon; }

}  // namespace hp
