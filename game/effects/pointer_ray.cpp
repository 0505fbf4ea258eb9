/*
 * Turns a pointer position into a world ray by carrying its near and far points back through the
 * inverted camera matrices.
 */
#include "game/effects/pointer_ray.h"

#include <algorithm>

#include "engine/render/camera.h"

namespace hp {

Ray pointerRay(const Camera& camera, Vec2 pixels, int screenWidth, int screenHeight) {
  const float width = static_cast<float>(std::max(screenWidth, 1));
  const float height = static_cast<float>(std::max(screenHeight, 1));
  // Maps 0..width onto -1..1: x = 480 on a 1920 wide screen gives -0.5.
  const float ndcX = 2.0f * pixels.x / width - 1.0f;
  const float ndcY = 2.0f * pixels.y / height - 1.0f;
  const Mat4 clipToWorld = glm::inverse(camera.projectionMatrix(width / height) * camera.viewMatrix());
  auto unproject = [&clipToWorld](float depth, float x, float y) {
    const glm::vec4 p = clipToWorld * glm::vec4(x, y, depth, 1.0f);
    // Dividing by w undoes the perspective projection.
    return Vec3(p) / p.w;
  };
  const Vec3 nearPoint = unproject(-1.0f, ndcX, ndcY);
  const Vec3 farPoint = unproject(1.0f, ndcX, ndcY);
  return Ray{nearPoint, glm::normalize(farPoint - nearPoint)};
}

}  // namespace hp
