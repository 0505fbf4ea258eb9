/*
 * Turns the view point and distance into a position local to the parent camera; without a camera
 * parent the object stays where it is.
 */
#include "content/menu/screen_anchor.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"

namespace hp::content {

void ScreenAnchor::place() {
  Transform* parent = transform().parent();
  const Camera* camera = parent ? parent->gameObject().getComponent<Camera>() : nullptr;
  if (!camera) return;
  const float aspect = Screen::height() > 0 ? float(Screen::width()) / float(Screen::height()) : 16.0f / 9.0f;
  const float halfHeight = distance * std::tan(glm::radians(camera->fieldOfView) * 0.5f);
  // With a 90 degree field and distance 4, halfHeight is 4, so viewport y 0.75 gives 2.
  const Vec3 local{(viewportPoint.x * 2 - 1) * halfHeight * aspect, (viewportPoint.y * 2 - 1) * halfHeight, distance};
  if (transform().localPosition() != local) transform().setLocalPosition(local);
}

}  // namespace hp::content
