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

/// The part of `visible` that receives shadows: what lies within `reach` world units of a
/// point `ahead` units in front of the eye, so a whole city in view does not spread the shadow
/// map thin over buildings far away. Empty when nothing visible is that close.
Bounds shadowReceiverRegion(const Bounds& visible, const Vec3& eye, const Vec3& forward, float ahead = 15.0f,
                            float reach = 35.0f);

/// A directional light's shadow projection and what one of its texels covers.
struct ShadowFit {
  Mat4 viewProjection{1.0f};
  /// The same window with no near limit: what to draw into the map, which is drawn with depth
  /// clamping so casters beyond the reach still land on its near plane.
  Mat4 castersViewProjection{1.0f};
  float texelWorld = 0;    // world units per shadow-map texel
  float depthPerUnit = 0;  // change of stored depth (0..1) per world unit along the light
};

/// An orthographic projection along `direction` onto a square map of `size` texels: its window
/// covers `receivers` as the light sees them (in whole steps of `step` world units, so the texel
/// size rarely changes) and sits on the texel grid, so shadow edges stay put while the camera
/// moves; its depth range reaches back toward the light over `casters`, at most `reach` units.
ShadowFit fitDirectionalShadow(const Vec3& direction, const Bounds& receivers, const Bounds& casters, int size,
                               float step = 8.0f, float reach = 80.0f);

/// The world box a cached shadow map covers, given the one it covered (`previous`, empty at
/// first) and this frame's receiver region: unchanged while it holds the region, otherwise
/// grown by `margin` world units around both, so a camera swinging to and fro soon stops
/// asking for a new map. A region that lands far from the old box (a new place, a cut) starts
/// afresh rather than stretching the map over both: the union may span at most `maxGrowth`
/// times the region's size, plus the margins, on any axis.
Bounds coverShadowRegion(const Bounds& previous, const Bounds& region, float margin = 8.0f, float maxGrowth = 1.6f);

/// Texels of a `size`-texel shadow map that `box` can touch, seen through the light's
/// `viewProjection`, widened by `pad` texels and clipped to the map. Empty (w or h 0) when the
/// box lies off the map.
struct TexelRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool empty() const { return width <= 0 || height <= 0; }
};
TexelRect shadowTexelRect(const Mat4& viewProjection, const Bounds& box, int size, int pad = 2);

}  // namespace hp::platform
