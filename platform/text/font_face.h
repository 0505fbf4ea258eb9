#pragma once
// One TrueType font, measured and rasterised with stb_truetype. Glyph atlases are baked per
// whole pixel size, so text is crisp at any size and any display scale: at once when asked for,
// or on a worker thread, so a screen showing a new size need not wait for it (the renderer draws
// with the closest atlas already baked meanwhile).
#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace hp::platform {

struct GlyphQuad {
  float x0, y0, x1, y1;  // pixels relative to the pen on the baseline, +y down
  float u0, v0, u1, v1;  // atlas coordinates 0..1
};

struct GlyphAtlas {
  int pixelSize = 0;
  int width = 0, height = 0;
  std::vector<std::uint8_t> coverage;  // one byte per pixel, row 0 at the top; empty once released
  std::uint64_t id = 0;                // unique per atlas, for the renderer's texture cache
  /// Glyph quad and advance of a code point (unknown ones draw as '?').
  bool glyph(char32_t codepoint, GlyphQuad& quad, float& advance) const;

  struct Entry {
    GlyphQuad quad;
    float advance;
  };
  std::map<char32_t, Entry> glyphs;
};

/// Used from one thread (the renderer's); the bakers on worker threads see nothing but the
/// font's read-only data.
class FontFace {
 public:
  /// Null, with an error line, when the file is missing or not a font.
  static std::unique_ptr<FontFace> load(const std::string& path);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  /// Width of one line in pixels at `pixelSize` (advances plus kerning).
  float lineWidth(std::string_view utf8, float pixelSize) const;
  /// Distance from the top of a line to its baseline, and the line's full height, in pixels.
  float ascent(float pixelSize) const;
  float lineHeight(float pixelSize) const;
  /// Kerning between two code points at `pixelSize`.
  float kerning(char32_t a, char32_t b, float pixelSize) const;

  /// The atlas for `pixelSize` rounded to whole pixels (1..256), baked on first request (or
  /// waited for, when it is being baked in the background).
  const GlyphAtlas& atlas(float pixelSize);
  /// The atlas for `pixelSize` if it is baked by now, else null.
  const GlyphAtlas* bakedAtlas(float pixelSize);
  /// Frees the pixels of the baked atlas for `pixelSize` (its glyph boxes stay), once the
  /// renderer has its own copy on the GPU.
  void releasePixels(float pixelSize);
  /// The atlas with its pixels, baked again if they were released.
  const GlyphAtlas& atlasWithPixels(float pixelSize);
  /// Starts baking the atlas for `pixelSize` on a worker thread, unless it is baked or under way.
  void bakeInBackground(float pixelSize);
  /// The baked atlas that draws `pixelSize` best scaled (a larger one shrunk before a smaller one
  /// blown up), or null when none is baked.
  const GlyphAtlas* closestBakedAtlas(float pixelSize);

 private:
  FontFace() = default;
  struct Impl;
  struct Slot {
    std::unique_ptr<GlyphAtlas> atlas;
    std::future<std::unique_ptr<GlyphAtlas>> baking;
  };
  Slot* finished(int pixelSize);
  std::unique_ptr<Impl> impl_;
  // After impl_, so it goes first: pending bakes are waited for while the font data still exists.
  std::map<int, Slot> atlases_;
};

/// The game's two faces: DejaVu Sans regular and bold.
class FontLibrary {
 public:
  static constexpr const char* kRegularPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr const char* kBoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

  /// Loads both faces; a missing bold face falls back to the regular one.
  bool load(const std::string& regularPath = kRegularPath, const std::string& boldPath = kBoldPath);
  FontFace* face(bool bold) const { return bold && bold_ ? bold_.get() : regular_.get(); }

 private:
  std::unique_ptr<FontFace> regular_, bold_;
};

}  // namespace hp::platform
