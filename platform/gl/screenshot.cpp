/*
 * Reads the back buffer into memory, turns it upright and writes it out as a PNG. Reading must
 * happen before the buffers are swapped, as the back buffer's content is undefined afterwards.
 */
#include "platform/gl/screenshot.h"

#include <epoxy/gl.h>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <cstring>

#include "engine/core/debug.h"

namespace hp::platform {

std::vector<std::uint8_t> readFramebuffer(int width, int height) {
  std::vector<std::uint8_t> pixels(std::size_t(width) * std::size_t(height) * 4);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // OpenGL's rows run bottom up; images run top down.
  const std::size_t row = std::size_t(width) * 4;
  std::vector<std::uint8_t> swap(row);
  // With an odd height the middle row stays put: height 5 swaps rows 0 and 4, then 1 and 3.
  for (int y = 0; y < height / 2; ++y) {
    std::uint8_t* a = pixels.data() + std::size_t(y) * row;
    std::uint8_t* b = pixels.data() + std::size_t(height - 1 - y) * row;
    std::memcpy(swap.data(), a, row);
    std::memcpy(a, b, row);
    std::memcpy(b, swap.data(), row);
  }
  // Whatever alpha the drawing left behind could make the PNG partly see-through, so it becomes
  // opaque.
  for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
  return pixels;
}

bool writePng(const std::string& path, const std::vector<std::uint8_t>& rgba, int width, int height) {
  // A buffer larger than needed is accepted and its surplus ignored.
  if (width <= 0 || height <= 0 || rgba.size() < std::size_t(width) * std::size_t(height) * 4) {
    Debug::error("Screenshot \"" + path + "\" has no pixels to write");
    return false;
  }
  if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) {
    Debug::error("Screenshot \"" + path + "\" could not be written");
    return false;
  }
  Debug::log("Screenshot written to " + path);
  return true;
}

}  // namespace hp::platform
