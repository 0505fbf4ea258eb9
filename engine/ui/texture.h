#pragma once
// A picture made in code: RGBA8 pixels, row 0 at the top. Changes reach the renderer once
// apply() bumps the revision, which it compares with the copy it uploaded.
#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace hp {

enum class TextureWrap { Clamp, Repeat };
enum class TextureFilter { Point, Bilinear };

class Texture {
 public:
  /// A texture of the given size filled with `fill`; a size below 1 becomes 1 (with a warning).
  Texture(int width, int height, Color fill = Color::clear());

  int width() const { return width_; }
  int height() const { return height_; }
  TextureWrap wrap = TextureWrap::Clamp;
  TextureFilter filter = TextureFilter::Bilinear;

  /// Outside the texture: a warning, and nothing is written (reads give clear).
  void setPixel(int x, int y, Color color);
  Color pixel(int x, int y) const;
  void fill(Color color);

  /// Makes the pixel changes so far visible to the renderer.
  void apply() { ++revision_; }
  std::uint64_t revision() const { return revision_; }

  /// width × height × 4 bytes, row by row from the top.
  const std::vector<std::uint8_t>& rgba() const { return rgba_; }

 private:
  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  int width_;
  int height_;
  std::vector<std::uint8_t> rgba_;
  std::uint64_t revision_ = 1;
};

}  // namespace hp
