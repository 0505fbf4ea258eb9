/*
 * Camera and shadow geometry for GL's clip space: left-handed views with depth from -1 to 1. Each
 * function depends on its arguments alone, and empty boxes are handled before any arithmetic on
 * them. The shadow functions limit a region around the viewer, keep it steady between calls, fit
 * an orthographic light view to it and find which texels a box covers in such a view.
 */
#include "platform/gl/gl_space.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>

namespace hp::platform {

Mat4 glProjection(const RenderView& view, float aspect) {
  const float fov = std::clamp(view.fieldOfView, 1.0f, 179.0f);
  // The near plane must stay above zero and the far plane beyond it, or the perspective division
  // breaks down.
  const float nearPlane = std::max(view.nearClip, 1e-4f);
  const float farPlane = std::max(view.farClip, nearPlane * 1.001f);
  return glm::perspectiveLH_NO(glm::radians(fov), aspect > 0 ? aspect : 1.0f, nearPlane, farPlane);
}

// glm indexes by column first, so each row is gathered across columns. A point is inside when -w
// <= x <= w, and likewise for y and z, which gives row3 plus or minus each row. The planes are not
// normalised, as intersects needs only the sign.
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
  // This errs towards true: a box near a corner of the frustum can pass every plane and still lie
  // outside.
  return true;
}

ShadowFit fitDirectionalShadow(const Vec3& direction, const Bounds& receivers, const Bounds& casters, int size,
                               float step, float reach) {
  ShadowFit fit;
  if (receivers.empty() || size <= 0) return fit;
  const Vec3 dir = glm::length(direction) > 1e-6f ? glm::normalize(direction) : Vec3(0, -1, 0);
  // An up vector nearly parallel to the light would leave lookAt without a usable sideways axis.
  const Vec3 up = std::fabs(dir.y) > 0.99f ? axes::forward : axes::up;
  // The basis is anchored at the origin, not at the region, so snapping below is to one fixed grid.
  const Mat4 view = glm::lookAtLH(Vec3(0), dir, up);
  auto lightSpace = [&view](const Bounds& b, Vec3& lo, Vec3& hi) {
    lo = Vec3(std::numeric_limits<float>::max());
    hi = -lo;
    for (int i = 0; i < 8; ++i) {
      const Vec3 corner{i & 1 ? b.max.x : b.min.x, i & 2 ? b.max.y : b.min.y, i & 4 ? b.max.z : b.min.z};
      const Vec3 p = Vec3(view * Vec4(corner, 1.0f));
      lo = glm::min(lo, p);
      hi = glm::max(hi, p);
    }
  };
  Vec3 lo, hi;
  lightSpace(receivers, lo, hi);
  float nearZ = lo.z;
  if (!casters.empty()) {
    Vec3 casterLo, casterHi;
    lightSpace(casters, casterLo, casterHi);
    // The near plane moves towards the light to take in casters, but by at most reach: with
    // receivers from 10, casters from -200 and a reach of 50 it lands at -40.
    nearZ = std::max(std::min(nearZ, casterLo.z), lo.z - reach);
  }
  nearZ -= 1.0f;
  const float farZ = hi.z + 1.0f;
  const float quantum = std::max(step, 1e-3f);
  // Rounding up to whole steps keeps the texel size constant while the region changes a little: an
  // extent of 37.2 with a step of 8 gives a side of 40.
  const float side = std::max(std::ceil((std::max(hi.x - lo.x, hi.y - lo.y) + 1.0f) / quantum), 1.0f) * quantum;
  fit.texelWorld = side / float(size);
  // The centre moves by whole texels, so shadow edges don't shimmer as the region shifts.
  const float cx = std::round((lo.x + hi.x) * 0.5f / fit.texelWorld) * fit.texelWorld;
  const float cy = std::round((lo.y + hi.y) * 0.5f / fit.texelWorld) * fit.texelWorld;
  const float half = side * 0.5f;
  fit.viewProjection = glm::orthoLH_NO(cx - half, cx + half, cy - half, cy + half, nearZ, farZ) * view;
  // Same x and y as above with a far earlier near plane, so casters nearer the light than nearZ
  // are not clipped away.
  fit.castersViewProjection = glm::orthoLH_NO(cx - half, cx + half, cy - half, cy + half, nearZ - 1e4f, farZ) * view;
  fit.depthPerUnit = 1.0f / (farZ - nearZ);
  return fit;
}

Bounds shadowReceiverRegion(const Bounds& visible, const Vec3& eye, const Vec3& forward, float ahead, float reach) {
  if (visible.empty()) return visible;
  const Vec3 focus = eye + forward * ahead;
  Bounds region;
  region.min = glm::max(visible.min, focus - Vec3(reach));
  region.max = glm::min(visible.max, focus + Vec3(reach));
  // A focus box that misses the visible box comes out inverted on some axis.
  if (region.min.x > region.max.x || region.min.y > region.max.y || region.min.z > region.max.z) return Bounds{};
  return region;
}

Bounds coverShadowRegion(const Bounds& previous, const Bounds& region, float margin, float maxGrowth) {
  if (region.empty()) return previous;
  // Reusing the old box unchanged keeps the result stable while the region moves inside it.
  if (!previous.empty() && previous.contains(region.min) && previous.contains(region.max)) return previous;
  Bounds grown = region;
  grown.encapsulate(previous);
  const Vec3 regionSize = region.size();
  const Vec3 grownSize = grown.size();
  for (int axis = 0; axis < 3; ++axis) {
    // For a region 10 wide, a growth of 2 and a margin of 1, a union wider than 22 is dropped and
    // the box starts again from the region.
    if (grownSize[axis] > std::max(regionSize[axis], 1.0f) * maxGrowth + 2.0f * margin) {
      grown = region;
      break;
    }
  }
  grown.min -= Vec3(margin);
  grown.max += Vec3(margin);
  return grown;
}

TexelRect shadowTexelRect(const Mat4& viewProjection, const Bounds& box, int size, int pad) {
  if (box.empty() || size <= 0) return {};
  float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = std::numeric_limits<float>::lowest(), y1 = x1;
  for (int i = 0; i < 8; ++i) {
    const Vec3 corner{i & 1 ? box.max.x : box.min.x, i & 2 ? box.max.y : box.min.y, i & 4 ? box.max.z : box.min.z};
    const Vec4 clip = viewProjection * Vec4(corner, 1.0f);  // orthographic: w is 1
    x0 = std::min(x0, clip.x);
    x1 = std::max(x1, clip.x);
    y0 = std::min(y0, clip.y);
    y1 = std::max(y1, clip.y);
  }
  auto texel = [size](float ndc) { return (ndc * 0.5f + 0.5f) * float(size); };
  // Rounded outwards, padded, then cut to the map: at size 100 with a pad of 2, -0.5 to 0.25
  // becomes texels 23 to 65. A box wholly off the map ends as an empty rectangle.
  const int left = std::max(int(std::floor(texel(x0))) - pad, 0);
  const int bottom = std::max(int(std::floor(texel(y0))) - pad, 0);
  const int right = std::min(int(std::ceil(texel(x1))) + pad, size);
  const int top = std::min(int(std::ceil(texel(y1))) + pad, size);
  if (right <= left || top <= bottom) return {};
  return {left, bottom, right - left, top - bottom};
}

}  // namespace hp::platform
