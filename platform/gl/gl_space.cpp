#include "platform/gl/gl_space.h"

#include <glm/gtc/matrix_transform.hpp>

namespace hp::platform {

Mat4 glProjection(const RenderView& view, float aspect) {
  const float fov = std::clamp(view.fieldOfView, 1.0f, 179.0f);
  const float nearPlane = std::max(view.nearClip, 1e-4f);
  const float farPlane = std::max(view.farClip, nearPlane * 1.001f);
  return glm::perspectiveLH_NO(glm::radians(fov), aspect > 0 ? aspect : 1.0f, nearPlane, farPlane);
}

Frustum::Frustum(const Mat4& m) {
  const Vec4 row0{m[0][0], m[1][0], m[2][0], m[3][0]};
  const Vec4 row1{m[0][1], m[1][1], m[2][1], m[3][1]};
  const Vec4 row2{m[0][2], m[1][2], m[2][2], m[3][2]};
  const Vec4 row3{m[0][3], m[1][3], m[2][3], m[3][3]};
  planes_ = {row3 + row0, row3 - row0, row3 + row1, row3 - row1, row3 + row2, row3 - row2};
}

bool Frustum::intersects(const Bounds& box) const {
  if (box.empty()) return false;
  for (const Vec4& p : planes_) {
    // The corner furthest along the plane normal: if even that is outside, all are.
    const Vec3 corner{p.x >= 0 ? box.max.x : box.min.x, p.y >= 0 ? box.max.y : box.min.y,
                      p.z >= 0 ? box.max.z : box.min.z};
    if (p.x * corner.x + p.y * corner.y + p.z * corner.z + p.w < 0) return false;
  }
  return true;
}

Mat4 directionalShadowMatrix(const Vec3& direction, const Bounds& scene) {
  const Vec3 dir = glm::length(direction) > 1e-6f ? glm::normalize(direction) : Vec3(0, -1, 0);
  const Vec3 center = scene.center();
  const float radius = std::max(glm::length(scene.size()) * 0.5f, 0.5f);
  const Vec3 up = std::fabs(dir.y) > 0.99f ? axes::forward : axes::up;
  const Mat4 view = glm::lookAtLH(center - dir * (radius * 2.0f), center, up);
  return glm::orthoLH_NO(-radius, radius, -radius, radius, radius * 0.5f, radius * 3.5f) * view;
}

Bounds shadowReceiverRegion(const Bounds& visible, const Vec3& eye, const Vec3& forward, float ahead, float reach) {
  if (visible.empty()) return visible;
  const Vec3 focus = eye + forward * ahead;
  Bounds region;
  region.min = glm::max(visible.min, focus - Vec3(reach));
  region.max = glm::min(visible.max, focus + Vec3(reach));
  if (region.min.x > region.max.x || region.min.y > region.max.y || region.min.z > region.max.z) return Bounds{};
  return region;
}

int shadowMapSize(float sceneRadius) {
  const float wanted = sceneRadius * 2.0f * 48.0f;
  int size = 512;
  while (size < 2048 && float(size) < wanted) size *= 2;
  return size;
}

}  // namespace hp::platform
