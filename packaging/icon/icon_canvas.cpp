/*
 * Records shapes in drawing order and renders the list two ways, as SVG text and as RGBA pixels. A
 * shape keeps the placement in force when it was added; the tile stays at the front, unplaced, and
 * its outline clips the others. The SVG path writes native elements with a transform, while the
 * raster path flattens a shape to a polygon, measures pixel coverage and blends it. The two must
 * agree, so a change to a shape kind belongs in both svgElement and outlineOf, and a change to
 * placement in apply, inverse and svgTransform.
 */
#include "packaging/icon/icon_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <utility>

namespace hp::icon {

namespace {

constexpr int kCircleSegments = 128;
constexpr int kCornerSegments = 32;
// Sub-rows per pixel row; across a row each span's coverage is exact, so sixteen rows give
// smooth edges in every direction.
constexpr int kSubRows = 16;

std::string number(double v) {
  char text[32];
  // Two decimals are always printed, so stripping zeros stops at the point at the latest: 12.50
  // becomes 12.5 and 100.00 becomes 100. A tiny negative such as -0.001 ends up as "-0" and is
  // returned as "0".
  std::snprintf(text, sizeof text, "%.2f", v);
  std::string s = text;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s == "-0" ? "0" : s;
}

// Alpha is left out here; it is written as a separate opacity attribute or gradient stop opacity.
std::string hexColour(const Colour& c) {
  auto byte = [](double v) { return int(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b));
  return text;
}

void arc(std::vector<Point>& out, Point centre, double radius, double fromDeg, double toDeg, int segments) {
  for (int i = 0; i <= segments; ++i) {
    const double a = (fromDeg + (toDeg - fromDeg) * i / segments) * std::numbers::pi / 180;
    out.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
  }
}

// Undoes Placement::apply: offset and pivot come off, then the scale, then the turn. The scale is
// uniform, so its order against the turn does not matter, but it must not be zero.
Point inverse(const Placement& pl, Point p) {
  const double a = -pl.degrees * std::numbers::pi / 180;
  const double x = (p.x - pl.offset.x - pl.pivot.x) / pl.scale, y = (p.y - pl.offset.y - pl.pivot.y) / pl.scale;
  return {pl.pivot.x + x * std::cos(a) - y * std::sin(a), pl.pivot.y + x * std::sin(a) + y * std::cos(a)};
}

// Adds weight × the covered length of [x0, x1) to each pixel of one row.
void addSpan(std::vector<double>& row, double x0, double x1, double weight) {
  const double size = double(row.size());
  x0 = std::clamp(x0, 0.0, size);
  x1 = std::clamp(x1, 0.0, size);
  if (x1 <= x0) return;
  const int i0 = int(x0), i1 = int(x1);
  if (i0 == i1) {
    row[std::size_t(i0)] += (x1 - x0) * weight;
    return;
  }
  // The span [1.25, 3.5) at weight 1 adds 0.75 to pixel 1, 1 to pixel 2 and 0.5 to pixel 3.
  row[std::size_t(i0)] += (i0 + 1 - x0) * weight;
  for (int i = i0 + 1; i < i1; ++i) row[std::size_t(i)] += weight;
  // A span clamped to the right edge has i1 one past the last pixel, where nothing is left to add.
  if (i1 < int(row.size())) row[std::size_t(i1)] += (x1 - i1) * weight;
}

// Coverage (0..1) of every pixel by a closed outline in pixel units, nonzero winding.
std::vector<double> coverage(const std::vector<Point>& outline, int size) {
  std::vector<double> result(std::size_t(size) * std::size_t(size), 0.0);
  if (outline.size() < 3) return result;
  double minY = outline[0].y, maxY = outline[0].y;
  for (const Point& p : outline) minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
  // Only rows the outline can touch, cut to the image, are scanned; the others keep zero coverage.
  const int firstRow = std::max(0, int(std::floor(minY))), lastRow = std::min(size - 1, int(std::ceil(maxY)));
  std::vector<std::pair<double, int>> crossings;
  std::vector<double> row(static_cast<std::size_t>(size));
  for (int py = firstRow; py <= lastRow; ++py) {
    std::fill(row.begin(), row.end(), 0.0);
    for (int sub = 0; sub < kSubRows; ++sub) {
      // Sampled at the middle of the sub-row: the first sample of pixel row 5 is at 5.03125.
      const double y = py + (sub + 0.5) / kSubRows;
      crossings.clear();
      for (std::size_t i = 0; i < outline.size(); ++i) {
        const Point a = outline[i], b = outline[(i + 1) % outline.size()];
        // A horizontal edge crosses no scanline, and it would divide by zero below.
        if (a.y == b.y) continue;
        const bool down = a.y < b.y;
        const double top = down ? a.y : b.y, bottom = down ? b.y : a.y;
        // The lower end is excluded, so a vertex shared by two edges running the same way counts
        // once. Counted twice, it would upset the winding and spill the fill along the row.
        if (y < top || y >= bottom) continue;
        crossings.emplace_back(a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y), down ? 1 : -1);
      }
      std::sort(crossings.begin(), crossings.end());
      int winding = 0;
      // The winding is constant between neighbouring crossings. Past the last one a closed outline
      // is back at zero, so no span starts there.
      for (std::size_t i = 0; i + 1 < crossings.size(); ++i) {
        winding += crossings[i].second;
        if (winding != 0) addSpan(row, crossings[i].first, crossings[i + 1].first, 1.0 / kSubRows);
      }
    }
    std::copy(row.begin(), row.end(), result.begin() + std::ptrdiff_t(py) * size);
  }
  // Rounding in the summed pieces could lift a pixel slightly above 1, which would make the
  // blend's 1 - alpha negative.
  for (double& c : result) c = std::min(c, 1.0);
  return result;
}

// A solid paint is returned as a plain colour; a gradient is appended to `defs` and returned as a
// reference, so `id` must be unique within the document. User-space units keep its y values in the
// shape's own coordinates, as the raster path does.
std::string svgPaint(const Paint& paint, int id, std::string& defs) {
  if (!paint.gradient) return hexColour(paint.top);
  const std::string name = "paint" + std::to_string(id);
  defs += "    <linearGradient id=\"" + name + "\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"" + number(paint.y0) +
          "\" x2=\"0\" y2=\"" + number(paint.y1) + "\">\n";
  defs += "      <stop offset=\"0\" stop-color=\"" + hexColour(paint.top) + "\" stop-opacity=\"" + number(paint.top.a) +
          "\"/>\n";
  defs += "      <stop offset=\"1\" stop-color=\"" + hexColour(paint.bottom) + "\" stop-opacity=\"" +
          number(paint.bottom.a) + "\"/>\n";
  defs += "    </linearGradient>\n";
  return "url(#" + name + ")";
}

std::string svgTransform(const Placement& p) {
  if (p.degrees == 0 && p.scale == 1 && p.offset.x == 0 && p.offset.y == 0) return "";
  // SVG applies the list from right to left: pivot to the origin, scale, turn, then back with the
  // offset added. That is the same mapping as Placement::apply.
  return " transform=\"translate(" + number(p.offset.x + p.pivot.x) + " " + number(p.offset.y + p.pivot.y) +
         ") rotate(" + number(p.degrees) + ") scale(" + number(p.scale) + ") translate(" + number(-p.pivot.x) + " " +
         number(-p.pivot.y) + ")\"";
}

std::string svgElement(const Shape& s, const std::string& fill) {
  // A gradient already carries its alpha in the stops, so adding opacity here would apply it
  // twice.
  const std::string opacity =
      (!s.paint.gradient && s.paint.top.a < 1) ? " opacity=\"" + number(s.paint.top.a) + "\"" : "";
  const std::string tail = svgTransform(s.placement) + opacity + "/>\n";
  switch (s.kind) {
    case Shape::Kind::Circle:
      return "<circle cx=\"" + number(s.points[0].x) + "\" cy=\"" + number(s.points[0].y) + "\" r=\"" +
             number(s.radius) + "\" fill=\"" + fill + "\"" + tail;
    case Shape::Kind::Capsule:
      // A stroked line with round caps is exactly a capsule; the stroke is twice the stored
      // radius.
      return "<line x1=\"" + number(s.points[0].x) + "\" y1=\"" + number(s.points[0].y) + "\" x2=\"" +
             number(s.points[1].x) + "\" y2=\"" + number(s.points[1].y) + "\" stroke=\"" + fill + "\" stroke-width=\"" +
             number(2 * s.radius) + "\" stroke-linecap=\"round\"" + tail;
    case Shape::Kind::RoundedRect:
      return "<rect x=\"" + number(s.points[0].x) + "\" y=\"" + number(s.points[0].y) + "\" width=\"" +
             number(s.points[1].x - s.points[0].x) + "\" height=\"" + number(s.points[1].y - s.points[0].y) +
             "\" rx=\"" + number(s.radius) + "\" fill=\"" + fill + "\"" + tail;
    case Shape::Kind::Polygon: {
      std::string d;
      for (std::size_t i = 0; i < s.points.size(); ++i) {
        d += (i == 0 ? "M" : " L") + number(s.points[i].x) + " " + number(s.points[i].y);
      }
      return "<path d=\"" + d + " Z\" fill=\"" + fill + "\"" + tail;
    }
  }
  return "";
}

}  // namespace

// Channels become fractions of 255: 0xff6b5b gives 1, 0.42 and 0.36.
Colour Colour::hex(std::uint32_t rgb, double alpha) {
  return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
}

Colour Paint::at(double y) const {
  // Equal ends would divide by zero, so the top colour is used. Outside y0..y1 the end colours
  // continue; with ends 12 and 180, y = 96 is the even mix.
  if (!gradient || y1 == y0) return top;
  const double t = std::clamp((y - y0) / (y1 - y0), 0.0, 1.0);
  return {top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t, top.b + (bottom.b - top.b) * t,
          top.a + (bottom.a - top.a) * t};
}

// Scales and turns about the pivot, then shifts. With y down, positive degrees turn clockwise on
// screen.
Point Placement::apply(Point p) const {
  const double a = degrees * std::numbers::pi / 180;
  const double x = (p.x - pivot.x) * scale, y = (p.y - pivot.y) * scale;
  return {pivot.x + offset.x + x * std::cos(a) - y * std::sin(a),
          pivot.y + offset.y + x * std::sin(a) + y * std::cos(a)};
}

void IconCanvas::tile(Point min, Point max, double cornerRadius, Paint paint) {
  Shape tile{Shape::Kind::RoundedRect, {min, max}, cornerRadius, paint, {}, false};
  // The tile is the one unclipped shape, so a second call replaces it, and a call made after other
  // shapes still puts it behind them.
  if (!shapes_.empty() && !shapes_.front().clipped) {
    shapes_.front() = tile;
  } else {
    shapes_.insert(shapes_.begin(), tile);
  }
}

void IconCanvas::polygon(std::vector<Point> outline, Paint paint) {
  shapes_.push_back({Shape::Kind::Polygon, std::move(outline), 0, paint, placement_, true});
}

void IconCanvas::circle(Point centre, double radius, Paint paint) {
  shapes_.push_back({Shape::Kind::Circle, {centre}, radius, paint, placement_, true});
}

void IconCanvas::capsule(Point a, Point b, double width, Paint paint) {
  // Callers give the full width; the shape stores half of it as the radius.
  shapes_.push_back({Shape::Kind::Capsule, {a, b}, width / 2, paint, placement_, true});
}

// The outline is left open, since coverage joins the last point to the first. Arcs are made in the
// shape's own coordinates and placed at the end.
std::vector<Point> outlineOf(const Shape& s) {
  std::vector<Point> out;
  switch (s.kind) {
    case Shape::Kind::Polygon: out = s.points; break;
    case Shape::Kind::Circle: {
      arc(out, s.points[0], s.radius, 0, 360, kCircleSegments);
      // The arc's point at 360 degrees repeats the one at 0.
      out.pop_back();
      break;
    }
    case Shape::Kind::Capsule: {
      const Point a = s.points[0], b = s.points[1];
      // The cap at b spans the half circle facing along the heading and the cap at a the opposite
      // half; joining them draws the straight sides. If a equals b, atan2 gives 0 and the result
      // is a full circle.
      const double heading = std::atan2(b.y - a.y, b.x - a.x) * 180 / std::numbers::pi;
      arc(out, b, s.radius, heading - 90, heading + 90, kCircleSegments / 2);
      arc(out, a, s.radius, heading + 90, heading + 270, kCircleSegments / 2);
      break;
    }
    case Shape::Kind::RoundedRect: {
      const Point lo = s.points[0], hi = s.points[1];
      // Limited to half the shorter side so that neighbouring corners cannot overlap.
      const double r = std::min({s.radius, (hi.x - lo.x) / 2, (hi.y - lo.y) / 2});
      arc(out, {hi.x - r, lo.y + r}, r, -90, 0, kCornerSegments);
      arc(out, {hi.x - r, hi.y - r}, r, 0, 90, kCornerSegments);
      arc(out, {lo.x + r, hi.y - r}, r, 90, 180, kCornerSegments);
      arc(out, {lo.x + r, lo.y + r}, r, 180, 270, kCornerSegments);
      break;
    }
  }
  for (Point& p : out) p = s.placement.apply(p);
  return out;
}

std::string IconCanvas::svg() const {
  std::string defs, tile, clipped;
  int paints = 0;
  for (const Shape& s : shapes_) {
    // The counter advances for solid paints too, so gradient names may skip numbers but never
    // repeat.
    const std::string element = svgElement(s, svgPaint(s.paint, paints++, defs));
    if (s.clipped) {
      clipped += "    " + element;
      continue;
    }
    tile += "  " + element;
    // The tile is written a second time as the clip path, where its geometry counts and its fill
    // does not.
    defs += "    <clipPath id=\"tile\">\n      " + svgElement(s, "#ffffff") + "    </clipPath>\n";
  }
  const std::string size = number(kUnits);
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
         size + "\" height=\"" + size + "\" viewBox=\"0 0 " + size + " " + size + "\">\n  <defs>\n" + defs +
         "  </defs>\n" + tile + "  <g clip-path=\"url(#tile)\">\n" + clipped + "  </g>\n</svg>\n";
}

Raster IconCanvas::rasterise(int size) const {
  const double scale = size / kUnits;
  const std::size_t pixels = std::size_t(size) * std::size_t(size);
  std::vector<double> premultiplied(pixels * 4, 0.0);
  // Starts fully open and takes on the tile's coverage once the tile is drawn; being first in the
  // list, the tile does so before any clipped shape.
  std::vector<double> clip(pixels, 1.0);
  for (const Shape& s : shapes_) {
    std::vector<Point> outline = outlineOf(s);
    for (Point& p : outline) p = {p.x * scale, p.y * scale};
    const std::vector<double> cover = coverage(outline, size);
    for (std::size_t i = 0; i < pixels; ++i) {
      double c = cover[i];
      if (s.clipped) c *= clip[i];
      if (c <= 0) continue;
      // The pixel's centre goes back to canvas units and then through the inverse placement,
      // because the gradient is defined in the shape's coordinates: on a tilted shape it tilts as
      // well.
      const Point centre{(double(i % std::size_t(size)) + 0.5) / scale, (double(i / std::size_t(size)) + 0.5) / scale};
      const Colour colour = s.paint.at(inverse(s.placement, centre).y);
      const double alpha = colour.a * c;
      double* px = &premultiplied[i * 4];
      // Source-over blending on premultiplied colour: white at alpha 0.5 over opaque black leaves
      // 0.5 in the colour channels and 1 in alpha.
      px[0] = colour.r * alpha + px[0] * (1 - alpha);
      px[1] = colour.g * alpha + px[1] * (1 - alpha);
      px[2] = colour.b * alpha + px[2] * (1 - alpha);
      px[3] = alpha + px[3] * (1 - alpha);
    }
    if (!s.clipped) clip = cover;
  }
  Raster out{size, std::vector<std::uint8_t>(pixels * 4)};
  for (std::size_t i = 0; i < pixels; ++i) {
    const double a = premultiplied[i * 4 + 3];
    for (int ch = 0; ch < 3; ++ch) {
      // The output holds straight alpha, so the colour is divided back out; an untouched pixel has
      // alpha 0 and becomes transparent black instead of dividing by zero.
      const double straight = a > 0 ? premultiplied[i * 4 + std::size_t(ch)] / a : 0.0;
      out.rgba[i * 4 + std::size_t(ch)] = std::uint8_t(std::lround(std::clamp(straight, 0.0, 1.0) * 255));
    }
    out.rgba[i * 4 + 3] = std::uint8_t(std::lround(std::clamp(a, 0.0, 1.0) * 255));
  }
  return out;
}

}  // namespace hp::icon
