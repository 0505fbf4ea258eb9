/*
 * Paints shapes straight into a texture, one pixel at a time. Each brush takes a range of pixels,
 * works out whether or how far its shape covers each one, and passes the colour to blend, which
 * does the clipping and all the writing. Every call paints over what earlier calls left, so the
 * order of calls is the order of the layers.
 */
#include "content/ads/poster_painter.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/texture.h"

namespace hp::content {

int PosterPainter::width() const { return texture_.width(); }
int PosterPainter::height() const { return texture_.height(); }

void PosterPainter::blend(int x, int y, Color color) {
  // Brushes may loop past the texture's edges because pixels outside are dropped here.
  if (x < 0 || y < 0 || x >= width() || y >= height() || color.a <= 0) return;
  if (color.a >= 1) {
    texture_.setPixel(x, y, color);
    return;
  }
  // An alpha of 0.25 takes a quarter of the new colour and three quarters of the old. The result
  // is stored opaque, whatever alpha the pixel had before.
  const Color under = texture_.pixel(x, y);
  texture_.setPixel(x, y, Color(lerp(under, color, color.a).withAlpha(1)));
}

void PosterPainter::verticalGradient(int y0, int y1, Color top, Color bottom) {
  // Clamping comes before the blend is worked out, so the colours span the visible rows: from -10
  // to 10, row 0 is pure top and row 9 pure bottom.
  y0 = std::max(0, y0);
  y1 = std::min(height(), y1);
  for (int y = y0; y < y1; ++y) {
    // Dividing by one less than the row count lets the last row reach bottom exactly: five rows
    // give 0, 0.25, 0.5, 0.75, 1. A single row takes top and avoids 0/0.
    const float t = y1 - y0 > 1 ? float(y - y0) / float(y1 - y0 - 1) : 0.0f;
    const Color row = lerp(top, bottom, t);
    for (int x = 0; x < width(); ++x) blend(x, y, row);
  }
}

void PosterPainter::box(float x0, float y0, float x1, float y1, Color color) {
  // Pixels touched in part get the full colour: 1.5 to 3.2 fills columns 1, 2 and 3.
  for (int y = int(std::floor(y0)); y < int(std::ceil(y1)); ++y) {
    for (int x = int(std::floor(x0)); x < int(std::ceil(x1)); ++x) blend(x, y, color);
  }
}

void PosterPainter::disc(Vec2 centre, float radius, Color color) {
  const int x0 = int(std::floor(centre.x - radius)), x1 = int(std::ceil(centre.x + radius));
  const int y0 = int(std::floor(centre.y - radius)), y1 = int(std::ceil(centre.y + radius));
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      // The half measures from the pixel's centre. With radius 10, cover is 1 up to a distance of
      // 9.5, 0.5 at 10 and 0 from 10.5.
      const float d = std::hypot(float(x) + 0.5f - centre.x, float(y) + 0.5f - centre.y);
      // One pixel of soft edge.
      const float cover = std::clamp(radius - d + 0.5f, 0.0f, 1.0f);
      if (cover > 0) blend(x, y, color.withAlpha(color.a * cover));
    }
  }
}

void PosterPainter::triangle(Vec2 a, Vec2 b, Vec2 c, Color color) {
  const int x0 = int(std::floor(std::min({a.x, b.x, c.x}))), x1 = int(std::ceil(std::max({a.x, b.x, c.x})));
  const int y0 = int(std::floor(std::min({a.y, b.y, c.y}))), y1 = int(std::ceil(std::max({a.y, b.y, c.y})));
  // Twice the signed area of p, q, r; the sign tells which side of the line pq the point r is on.
  auto edge = [](Vec2 p, Vec2 q, Vec2 r) { return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x); };
  const float area = edge(a, b, c);
  // Corners in one line enclose nothing, and the weights below would divide by zero.
  if (area == 0) return;
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      const Vec2 p{float(x) + 0.5f, float(y) + 0.5f};
      // Dividing by the signed area makes all three weights positive inside, whichever way round
      // the corners are given.
      const float w0 = edge(b, c, p) / area, w1 = edge(c, a, p) / area, w2 = edge(a, b, p) / area;
      if (w0 >= 0 && w1 >= 0 && w2 >= 0) blend(x, y, color);
    }
  }
}

void PosterPainter::line(Vec2 from, Vec2 to, float thickness, Color color) {
  const float half = thickness / 2;
  const int x0 = int(std::floor(std::min(from.x, to.x) - half)), x1 = int(std::ceil(std::max(from.x, to.x) + half));
  const int y0 = int(std::floor(std::min(from.y, to.y) - half)), y1 = int(std::ceil(std::max(from.y, to.y) + half));
  const Vec2 d = to - from;
  const float lengthSquared = glm::dot(d, d);
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      const Vec2 p{float(x) + 0.5f, float(y) + 0.5f};
      // The nearest point of the segment, held between its ends, so the line gets round caps.
      // Equal ends would divide by zero; t = 0 paints a dot instead.
      const float t = lengthSquared > 0 ? std::clamp(glm::dot(p - from, d) / lengthSquared, 0.0f, 1.0f) : 0.0f;
      const float distance = glm::length(p - (from + d * t));
      const float cover = std::clamp(half - distance + 0.5f, 0.0f, 1.0f);
      if (cover > 0) blend(x, y, color.withAlpha(color.a * cover));
    }
  }
}

void PosterPainter::lowerRing(Vec2 centre, float inner, float outer, Color color) {
  // Starting at the centre's row is what leaves out the upper half.
  for (int y = int(centre.y); y <= int(std::ceil(centre.y + outer)); ++y) {
    for (int x = int(std::floor(centre.x - outer)); x <= int(std::ceil(centre.x + outer)); ++x) {
      const float d = std::hypot(float(x) + 0.5f - centre.x, float(y) + 0.5f - centre.y);
      if (d >= inner && d <= outer) blend(x, y, color);
    }
  }
}

void PosterPainter::bowl(Vec2 centre, float radius, float left, float right, float bottom, Color color) {
  for (int y = int(centre.y); y < int(std::ceil(bottom)); ++y) {
    for (int x = int(std::floor(left)); x < int(std::ceil(right)); ++x) {
      const float d = std::hypot(float(x) + 0.5f - centre.x, float(y) + 0.5f - centre.y);
      // The reverse of disc's cover: with radius 10 it is 0 up to a distance of 9.5 and 1 from
      // 10.5, so the hollow stays unpainted.
      const float cover = std::clamp(d - radius + 0.5f, 0.0f, 1.0f);
      if (cover > 0) blend(x, y, color.withAlpha(color.a * cover));
    }
  }
}

void PosterPainter::vignette(float strength) {
  const float cx = float(width()) / 2, cy = float(height()) / 2;
  const float reach = std::hypot(cx, cy);
  for (int y = 0; y < height(); ++y) {
    for (int x = 0; x < width(); ++x) {
      const float d = std::hypot(float(x) - cx, float(y) - cy) / reach;
      // The distance is a share of the way to the corner, and squaring it keeps the middle clear:
      // strength 0.4 gives 0.1 halfway and 0.4 in the corner.
      const float dark = strength * d * d;
      if (dark > 0.01f) blend(x, y, Color(0, 0, 0, dark));
    }
  }
}

}  // namespace hp::content
