#pragma once
// The ray from a camera through a pointer position, for picking objects in the world.
#include "engine/core/math.h"

namespace hp {

class Camera;

struct Ray {
  Vec3 origin{0};
  Vec3 direction{0, 0, 1};
};

/// `pixels` are input coordinates (origin bottom-left) on a screen of the given size.
Ray pointerRay(const Camera& camera, Vec2 pixels, int screenWidth, int screenHeight);

}  // namespace hp
