/*
 * Draws the icon into a temporary SDL surface and gives it to the window, logging a warning if no
 * surface could be made.
 */
#include "platform/window/window_icon.h"

#include <SDL.h>

#include <cstring>
#include <string>

#include "engine/core/debug.h"
#include "packaging/icon/icon_art.h"

namespace hp::platform {

SDL_Surface* createWindowIconSurface() {
  const icon::Raster raster = icon::halfpipeIcon().rasterise(kWindowIconSize);
  // RGBA32 names the byte order in memory, red first on either endianness, so the raster's bytes
  // can be copied unchanged.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, raster.size, raster.size, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return nullptr;
  // The surface's rows may be padded; the raster's are tight.
  const std::size_t row = std::size_t(raster.size) * 4;
  auto* pixels = static_cast<std::uint8_t*>(surface->pixels);
  for (int y = 0; y < raster.size; ++y) {
    // At size 64 a row is 256 bytes; the target advances by pitch, the source by row.
    std::memcpy(pixels + std::size_t(y) * std::size_t(surface->pitch), raster.rgba.data() + std::size_t(y) * row, row);
  }
  return surface;
}

void setWindowIcon(SDL_Window* window) {
  SDL_Surface* surface = createWindowIconSurface();
  if (!surface) {
    Debug::warning(std::string("Window: no icon (") + SDL_GetError() + ")");
    return;
  }
  SDL_SetWindowIcon(window, surface);
  // SDL keeps its own copy of the icon, so the surface can go at once.
  SDL_FreeSurface(surface);
}

}  // namespace hp::platform
