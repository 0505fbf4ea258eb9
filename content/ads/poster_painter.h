#pragma once
// A few brushes for painting pictures into a Texture in code: gradients, boxes, discs,
// triangles, thick lines and ring segments, each blended over what is there. Coordinates are
// texture pixels, origin at the top-left, +y down.
#include "engine/core/math.h"

namespace hp {
class Texture;
}

namespace hp::content {

class PosterPainter {
 public:
  explicit PosterPainter(Texture& texture) : texture_(texture) {}

  int width() const;
  int height() const;

  /// Top to bottom from `top` to `bottom` over the rows [y0, y1).
  void verticalGradient(int y0, int y1, Color top, Color bottom);
  void box(float x0, float y0, float x1, float y1, Color color);
  void disc(Vec2 centre, float radius, Color color);
  void triangle(Vec2 a, Vec2 b, Vec2 c, Color color);
  void line(Vec2 from, Vec2 to, float thickness, Color color);
  /// The lower half of a ring (a half-pipe's cross-section): between `inner` and `outer` radius
  /// below `centre`.
  void lowerRing(Vec2 centre, float inner, float outer, Color color);
  /// A half-pipe's solid: the box [left, right] × [centre.y, bottom] without the disc of
  /// `radius` round `centre`, so its top is a U.
  void bowl(Vec2 centre, float radius, float left, float right, float bottom, Color color);
  /// Darkens towards the edges, as a printed poster's vignette.
  void vignette(float strength);

 private:
  void blend(int x, int y, Color color);
  Texture& texture_;
};

}  // namespace hp::content
