/*
 * Composes the icon from flat shapes on an IconCanvas, back to front: tile, glow, half-pipe,
 * swoosh, then the rider. The call order is the stacking order, as later shapes paint over earlier
 * ones. Curved outlines are built from sampled arcs, and the glow, swoosh and rider share kAir as
 * their centre. Only the rider is drawn under a placement, which it clears when done.
 */
#include "packaging/icon/icon_art.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace hp::icon {

namespace {

// Points along a circle from `fromDeg` to `toDeg` (y down, so 90 degrees is straight below).
std::vector<Point> arcPoints(Point centre, double radius, double fromDeg, double toDeg, int segments = 48) {
  std::vector<Point> out;
  // Both ends are included, so 48 segments give 49 points. An end angle below the start angle
  // walks the arc the other way.
  for (int i = 0; i <= segments; ++i) {
    const double a = (fromDeg + (toDeg - fromDeg) * i / segments) * std::numbers::pi / 180;
    out.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
  }
  return out;
}

// A band between two radii, closed: the swoosh of the flip and the ramp's edge.
std::vector<Point> ring(Point centre, double inner, double outer, double fromDeg, double toDeg) {
  std::vector<Point> out = arcPoints(centre, outer, fromDeg, toDeg);
  // The inner arc is walked backwards so that the two arcs join into one loop that does not cross
  // itself.
  const std::vector<Point> back = arcPoints(centre, inner, toDeg, fromDeg);
  out.insert(out.end(), back.begin(), back.end());
  return out;
}

const Colour kInk = Colour::hex(0x243042);
// The middle of the jump: the flip's swoosh and the glow behind the rider turn about it.
constexpr Point kAir{126, 90};

void halfPipe(IconCanvas& c) {
  const Point centre{128, 140};
  const double radius = 78;
  std::vector<Point> body{{0, centre.y}};
  // Going from 180 down to 0 passes through 90, the lowest point: the curve runs from (50, 140)
  // through (128, 218) to (206, 140).
  const std::vector<Point> curve = arcPoints(centre, radius, 180, 0);
  body.insert(body.end(), curve.begin(), curve.end());
  // The body runs out to the canvas edges; clipping to the tile gives it its rounded corners.
  body.insert(body.end(), {{256, centre.y}, {256, 256}, {0, 256}});
  c.polygon(body, Paint::vertical(Colour::hex(0xeaf4ff), 140, Colour::hex(0xa8c8ee), 244));
  c.polygon(ring(centre, radius, radius + 9, 180, 0), Paint::solid(Colour::hex(0x6f98cf)));
  // The flat strips have the band's thickness of 9, so the edge carries on across both platforms.
  c.polygon({{0, centre.y}, {centre.x - radius, centre.y}, {centre.x - radius, centre.y + 9}, {0, centre.y + 9}},
            Paint::solid(Colour::hex(0x6f98cf)));
  c.polygon({{centre.x + radius, centre.y}, {256, centre.y}, {256, centre.y + 9}, {centre.x + radius, centre.y + 9}},
            Paint::solid(Colour::hex(0x6f98cf)));
  c.circle({centre.x - radius, centre.y}, 7, Paint::solid(kInk));
  c.circle({centre.x + radius, centre.y}, 7, Paint::solid(kInk));
}

void flipSwoosh(IconCanvas& c) {
  const Point centre = kAir;
  c.polygon(ring(centre, 64, 73, 140, 275), Paint::solid(Colour::hex(0xffffff, 0.7)));
  // Arrowhead at the swoosh's leading end, pointing along the turn.
  const double a = 275 * std::numbers::pi / 180, along = a + std::numbers::pi / 2;
  const Point tip{centre.x + 68.5 * std::cos(a) + 15 * std::cos(along),
                  centre.y + 68.5 * std::sin(a) + 15 * std::sin(along)};
  c.polygon({{centre.x + 54 * std::cos(a), centre.y + 54 * std::sin(a)},
             tip,
             {centre.x + 83 * std::cos(a), centre.y + 83 * std::sin(a)}},
            Paint::solid(Colour::hex(0xffffff, 0.7)));
}

void riderOnScooter(IconCanvas& c) {
  // The figure is drawn upright in plain coordinates, and the placement tilts it 20 degrees about
  // kAir, shrinks it to 0.92 and shifts it by (2, 4), so kAir itself lands on (128, 94).
  c.place({kAir, 20, {2, 4}, 0.92});
  const Paint ink = Paint::solid(kInk);
  const Paint skin = Paint::solid(Colour::hex(0x9a6442));
  const Paint legs = Paint::solid(Colour::hex(0xd8b47a));
  const Paint shirt = Paint::solid(Colour::hex(0x2f6fe0));
  const Paint cap = Paint::solid(Colour::hex(0xffc233));
  const Paint deck = Paint::solid(Colour::hex(0x18b8a8));
  // Scooter: stem and bar first, so the rider's hand sits on top.
  c.capsule({156, 114}, {146, 50}, 8, ink);
  c.capsule({134, 48}, {154, 52}, 8, ink);
  c.capsule({88, 116}, {160, 116}, 12, deck);
  c.circle({92, 128}, 11, ink);
  c.circle({156, 128}, 11, ink);
  c.circle({92, 128}, 4, Paint::solid(Colour::hex(0xdfe6ee)));
  c.circle({156, 128}, 4, Paint::solid(Colour::hex(0xdfe6ee)));
  // Rider.
  c.capsule({104, 108}, {114, 80}, 13, legs);
  c.capsule({128, 108}, {120, 80}, 13, legs);
  c.capsule({116, 80}, {126, 46}, 22, shirt);
  c.capsule({126, 52}, {142, 52}, 9, skin);
  c.circle({130, 26}, 13, skin);
  // From 180 to 360 the arc passes over the top of the head, and closing the polygon draws the
  // cap's flat lower edge.
  std::vector<Point> capTop{{117, 24}};
  for (const Point& p : arcPoints({130, 24}, 13.5, 180, 360, 24)) capTop.push_back(p);
  c.polygon(capTop, cap);
  c.capsule({136, 22}, {150, 24}, 6, cap);
  // A placement stays in force until replaced, so it is reset for whatever is drawn next.
  c.place({});
}

}  // namespace

IconCanvas halfpipeIcon() {
  IconCanvas c;
  c.tile({12, 12}, {244, 244}, 48, Paint::vertical(Colour::hex(0xff6b5b), 12, Colour::hex(0xffcf73), 180));
  c.circle(kAir, 58, Paint::solid(Colour::hex(0xfff3cf, 0.45)));
  halfPipe(c);
  flipSwoosh(c);
  riderOnScooter(c);
  return c;
}

}  // namespace hp::icon
