#pragma once
// A tiny vector canvas for the game's icon: filled shapes in a 256-unit square, written out as
// an SVG and rasterised to PNG sizes from the very same shapes, so every icon size shows one
// drawing.
#include <cstdint>
#include <string>
#include <vector>

namespace hp::icon {

struct Point {
  double x = 0, y = 0;  // canvas units, origin top-left, +y down
};

struct Colour {
  double r = 0, g = 0, b = 0, a = 1;  // 0..1, straight alpha
  static Colour hex(std::uint32_t rgb, double alpha = 1.0);
};

/// A solid colour, or a vertical gradient from `top` at y0 to `bottom` at y1.
struct Paint {
  Colour top, bottom;
  double y0 = 0, y1 = 0;
  bool gradient = false;
  static Paint solid(Colour c) { return {c, c, 0, 0, false}; }
  static Paint vertical(Colour top, double y0, Colour bottom, double y1) { return {top, bottom, y0, y1, true}; }
  Colour at(double y) const;
};

/// Turns shapes of a group (a rider in mid-air) by `degrees` about `pivot`, then moves them.
struct Placement {
  Point pivot;
  double degrees = 0;
  Point offset;
  double scale = 1;
  Point apply(Point p) const;
};

struct Shape {
  enum class Kind { Polygon, Circle, Capsule, RoundedRect };
  Kind kind = Kind::Polygon;
  std::vector<Point> points;  // polygon outline; capsule ends; rounded rect corners
  double radius = 0;          // circle radius, capsule half width, rounded rect corner radius
  Paint paint;
  Placement placement;
  bool clipped = true;  // drawn inside the tile (everything but the tile itself)
};

struct Raster {
  int size = 0;
  std::vector<std::uint8_t> rgba;  // straight alpha, row 0 at the top
};

class IconCanvas {
 public:
  static constexpr double kUnits = 256;

  /// The rounded square underneath, which every other shape is clipped to (one per icon).
  void tile(Point min, Point max, double cornerRadius, Paint paint);
  void polygon(std::vector<Point> outline, Paint paint);
  void circle(Point centre, double radius, Paint paint);
  /// A line with round ends.
  void capsule(Point a, Point b, double width, Paint paint);
  /// Shapes added from now on are placed by `placement` (until reset with a default one).
  void place(Placement placement) { placement_ = placement; }

  std::string svg() const;
  Raster rasterise(int size) const;

  const std::vector<Shape>& shapes() const { return shapes_; }

 private:
  std::vector<Shape> shapes_;
  Placement placement_;
};

/// The outline of a shape in canvas units, after its placement: what the rasteriser fills.
std::vector<Point> outlineOf(const Shape& shape);

}  // namespace hp::icon
