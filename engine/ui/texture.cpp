/*
 * Stores a picture as a flat array, four bytes a pixel in the order red, green, blue, alpha, and
 * converts float colours to and from it. Drawing changes only these bytes and leaves the revision
 * alone, so painters call apply() once they are done.
 */
#include "engine/ui/texture.h"

#include <cmath>
#include <string>

#include "engine/core/debug.h"

namespace hp {

namespace {

// Rounds half away from zero, as lround does, without its cost (painters call this per pixel).
std::uint8_t toByte(float v) {
  // The clamp keeps the cast within a byte. 0.5 becomes 127.5 and rounds up to 128; 1.0 becomes
  // exactly 255 with no fraction, so the + 1 cannot wrap.
  const float scaled = clamp01(v) * 255.0f;
  const auto whole = static_cast<std::uint8_t>(scaled);
  return scaled - float(whole) >= 0.5f ? std::uint8_t(whole + 1) : whole;
}

}  // namespace

Texture::Texture(int width, int height, Color fillColor) : width_(width), height_(height) {
  if (width_ < 1 || height_ < 1) {
    Debug::warning("Texture of size " + std::to_string(width) + "x" + std::to_string(height) +
                   " is not possible; making it 1x1");
    width_ = std::max(width_, 1);
    height_ = std::max(height_, 1);
  }
  // Each side is widened before multiplying, so the product is not computed in int.
  rgba_.resize(std::size_t(width_) * std::size_t(height_) * 4);
  fill(fillColor);
}

void Texture::setPixel(int x, int y, Color color) {
  if (!inside(x, y)) {
    Debug::warning("Texture::setPixel(" + std::to_string(x) + ", " + std::to_string(y) + ") is outside the " +
                   std::to_string(width_) + "x" + std::to_string(height_) + " texture");
    return;
  }
  // In a texture 4 wide, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
  std::uint8_t* p = &rgba_[(std::size_t(y) * std::size_t(width_) + std::size_t(x)) * 4];
  p[0] = toByte(color.r);
  p[1] = toByte(color.g);
  p[2] = toByte(color.b);
  p[3] = toByte(color.a);
}

Color Texture::pixel(int x, int y) const {
  if (!inside(x, y)) return Color::clear();
  const std::uint8_t* p = &rgba_[(std::size_t(y) * std::size_t(width_) + std::size_t(x)) * 4];
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Texture::fill(Color color) {
  const std::uint8_t bytes[4] = {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
  for (std::size_t i = 0; i < rgba_.size(); i += 4) {
    for (int k = 0; k < 4; ++k) rgba_[i + k] = bytes[k];
  }
}

}  // namespace hp
