#include "platform/window/window_icon.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

#include "packaging/icon/icon_art.h"

namespace hp::platform {
namespace {

TEST(WindowIcon, TheSurfaceShowsTheIconDrawingChannelForChannel) {
  SDL_Surface* surface = createWindowIconSurface();
  ASSERT_NE(surface, nullptr) << SDL_GetError();
  EXPECT_EQ(surface->w, kWindowIconSize);
  EXPECT_EQ(surface->h, kWindowIconSize);

  // Read back through the surface's own format, so a mixed-up channel order shows.
  const icon::Raster drawing = icon::halfpipeIcon().rasterise(kWindowIconSize);
  int opaque = 0, clear = 0, mismatches = 0;
  for (int y = 0; y < surface->h; ++y) {
    for (int x = 0; x < surface->w; ++x) {
      Uint32 pixel = 0;
      std::memcpy(&pixel, static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4, 4);
      Uint8 r, g, b, a;
      SDL_GetRGBA(pixel, surface->format, &r, &g, &b, &a);
      const std::uint8_t* want = &drawing.rgba[std::size_t(y * drawing.size + x) * 4];
      if (r != want[0] || g != want[1] || b != want[2] || a != want[3]) ++mismatches;
      opaque += a == 255;
      clear += a == 0;
    }
  }
  SDL_FreeSurface(surface);
  EXPECT_EQ(mismatches, 0);
  // A picture on a rounded tile: mostly solid, its corners see-through.
  EXPECT_GT(opaque, kWindowIconSize * kWindowIconSize / 2);
  EXPECT_GT(clear, 0);
}

}  // namespace
}  // namespace hp::platform
