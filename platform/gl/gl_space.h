#pragma once
// From the engine's left-handed, +Z-forward space to OpenGL's clip space, plus the view-volume
// tests the renderer culls with and the light projection its shadow map uses.
#include <array>

#include "engine/core/math.h"
#include "engine/render/bounds.h"
#include "engine/render/render_frame.h"

namespace hp::platform {

/// Projection of the view: left-handed perspective with depth -1..1 (OpenGL's NDC is itself
/// left-handed, so no axis flip is needed; only the winding differs, see kFrontFaceClockwise).
Mat4 glProjection(const RenderView& view, float aspect);

/// Our meshes are wound clockwise seen from the front; OpenGL's default front is counter-
/// clockwise, so the renderer sets glFrontFace(GL_CW).
inline constexpr bool kFrontFaceClockwise = true;

/// The six planes (left, right, bottom, top, near, far) of a view-projection, pointing inwards.
class Frustum {
 public:
  explicit Frustum(const Mat4& viewProjection);
  /// False only when the box lies wholly outside one plane.
  bool intersects(const Bounds& box) const;

 private:
  std::array<Vec4, 6> planes_;
};

/// An orthographic light view-projection enclosing `scene` for a directional light travelling
/// along `direction`; texels are spent only on what the scene covers.
Mat4 directionalShadowMatrix(const Vec3& direction, const Bounds& scene);

/// The part of `visible` that receives shadows: what lies within `reach` world units of a
/// point `ahead` units in front of the eye, so a whole city in view does not spread the shadow
/// map thin over buildings far away. Empty when nothing visible is that close.
Bounds shadowReceiverRegion(const Bounds& visible, const Vec3& eye, const Vec3& forward, float ahead = 15.0f,
                            float reach = 35.0f);

/// A shadow map edge in texels for a scene of `sceneRadius` world units: about 48 texels per
/// unit, a power of two between 512 and 2048.
int shadowMapSize(float sceneRadius);

}  // namespace hp::platform
