/*
 * Turns a camera's pose and lens into matrices, and picks the camera to look through from the
 * world's RenderRegistry, which cameras join in onEnable and leave in onDisable.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/render_registry.h"

namespace hp {

Mat4 Camera::viewMatrix() const {
  // Scale is ignored: a scaled camera parent must not squash the view.
  const Mat4 pose = glm::translate(Mat4(1.0f), transform().position()) * glm::mat4_cast(transform().rotation());
  return glm::inverse(pose);
}

Mat4 Camera::projectionMatrix(float aspect) const {
  const float safeAspect = aspect > 0 ? aspect : 1.0f;
  const float fov = std::clamp(fieldOfView, 1.0f, 179.0f);
  // Near is clamped first because far is held against the result: near 0 and far 0 become 0.0001
  // and 0.0001001, so the projection does not divide by a zero depth range.
  const float nearPlane = std::max(nearClip, 1e-4f);
  const float farPlane = std::max(farClip, nearPlane * 1.001f);
  return glm::perspectiveLH_NO(glm::radians(fov), safeAspect, nearPlane, farPlane);
}

Camera* Camera::main() {
  World* world = World::currentOrNull();
  if (!world) return nullptr;
  const RenderRegistry* registry = world->find<RenderRegistry>();
  if (!registry) return nullptr;
  Camera* first = nullptr;
  for (const auto& ref : registry->cameras()) {
    Camera* c = ref.get();
    if (!c || !c->isActiveAndEnabled()) continue;
    if (c->gameObject().compareTag("MainCamera")) return c;
    // Only a fallback: the loop goes on, since a tagged camera may come later.
    if (!first) first = c;
  }
  return first;
}

void Camera::onEnable() { gameObject().world().get<RenderRegistry>().add(*this); }
void Camera::onDisable() { gameObject().world().get<RenderRegistry>().remove(*this); }

}  // namespace hp
