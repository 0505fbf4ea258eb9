#include "packaging/icon/icon_canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "packaging/icon/icon_art.h"

namespace hp::icon {
namespace {

// At 256 pixels one canvas unit is one pixel.
constexpr int kPixels = 256;

int alphaAt(const Raster& r, int x, int y) {
  return r.rgba[(std::size_t(y) * std::size_t(r.size) + std::size_t(x)) * 4 + 3];
}

IconCanvas withOpaqueTile() {
  IconCanvas c;
  c.tile({0, 0}, {256, 256}, 0, Paint::solid(Colour::hex(0x000000, 0)));
  return c;
}

TEST(IconCanvas, EdgesCoverPixelsByTheAreaInside) {
  IconCanvas c = withOpaqueTile();
  // Left edge on a pixel boundary, right edge through the middle of pixel 10, a slanted bottom.
  c.polygon({{4, 20}, {10.5, 20}, {10.5, 40}, {4, 40}}, Paint::solid(Colour::hex(0xffffff)));
  c.polygon({{40, 20}, {60, 20}, {60, 21}, {40, 22}}, Paint::solid(Colour::hex(0xffffff)));
  const Raster r = c.rasterise(kPixels);
  EXPECT_EQ(alphaAt(r, 3, 30), 0);
  EXPECT_EQ(alphaAt(r, 4, 30), 255);
  EXPECT_EQ(alphaAt(r, 9, 30), 255);
  EXPECT_NEAR(alphaAt(r, 10, 30), 128, 1);
  EXPECT_EQ(alphaAt(r, 11, 30), 0);
  // The wedge's row 21 is covered by a triangle 20 pixels long: half at x = 50.
  EXPECT_NEAR(alphaAt(r, 50, 21), 128, 10);
  EXPECT_EQ(alphaAt(r, 50, 20), 255);
}

TEST(IconCanvas, CircleCoversItsArea) {
  IconCanvas c = withOpaqueTile();
  c.circle({100.3, 90.7}, 37.5, Paint::solid(Colour::hex(0xffffff)));
  const Raster r = c.rasterise(kPixels);
  double covered = 0;
  for (int y = 0; y < kPixels; ++y)
    for (int x = 0; x < kPixels; ++x) covered += alphaAt(r, x, y) / 255.0;
  EXPECT_NEAR(covered, std::numbers::pi * 37.5 * 37.5, 0.003 * std::numbers::pi * 37.5 * 37.5);
}

TEST(IconCanvas, ShapesStayInsideTheTileAndFollowTheirPlacement) {
  IconCanvas c;
  c.tile({64, 64}, {192, 192}, 0, Paint::solid(Colour::hex(0x000000, 0)));
  c.place({{128, 128}, 90, {0, 10}, 1});
  // Drawn along x from the pivot; turned a quarter clockwise (y is down) it points down, then
  // moves 10 down: it covers x 126..130, y 138..238, but the tile ends at 192.
  c.capsule({128, 128}, {228, 128}, 4, Paint::solid(Colour::hex(0xffffff)));
  const Raster r = c.rasterise(kPixels);
  EXPECT_EQ(alphaAt(r, 128, 160), 255);
  EXPECT_EQ(alphaAt(r, 128, 191), 255);
  EXPECT_EQ(alphaAt(r, 128, 200), 0);
  EXPECT_EQ(alphaAt(r, 160, 128), 0);
  EXPECT_EQ(alphaAt(r, 128, 120), 0);
}

TEST(IconCanvas, GradientRunsTopToBottom) {
  IconCanvas c;
  c.tile({0, 0}, {256, 256}, 0, Paint::vertical(Colour::hex(0xff0000), 0, Colour::hex(0x0000ff), 256));
  const Raster r = c.rasterise(kPixels);
  auto red = [&](int y) { return r.rgba[std::size_t(y) * kPixels * 4]; };
  EXPECT_GT(red(2), 250);
  EXPECT_NEAR(red(128), 127, 2);
  EXPECT_LT(red(253), 5);
}

TEST(HalfpipeIcon, EverySizeIsAnOpaqueRoundedTileAndItsSvgIsWhole) {
  const IconCanvas icon = halfpipeIcon();
  for (int size : {48, 128, 256}) {
    SCOPED_TRACE(size);
    const Raster r = icon.rasterise(size);
    ASSERT_EQ(r.rgba.size(), std::size_t(size) * std::size_t(size) * 4);
    EXPECT_EQ(alphaAt(r, 0, 0), 0);
    EXPECT_EQ(alphaAt(r, size - 1, size - 1), 0);
    EXPECT_EQ(alphaAt(r, size / 2, size / 2), 255);
  }
  const std::string svg = icon.svg();
  EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
  EXPECT_NE(svg.find("<clipPath id=\"tile\">"), std::string::npos);
  EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
}

}  // namespace
}  // namespace hp::icon
