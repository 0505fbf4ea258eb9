#pragma once
// One TrueType font, measured and rasterised with stb_truetype. Glyph atlases are baked per
// whole pixel size on first use, so text is crisp at any size and any display scale.
#include <cstdint>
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
  std::vector<std::uint8_t> coverage;  // one byte per pixel, row 0 at the top
  std::uint64_t id = 0;                // unique per atlas, for the renderer's texture cache
  /// Glyph quad and advance of a code point (unknown ones draw as '?').
  bool glyph(char32_t codepoint, GlyphQuad& quad, float& advance) const;

  struct Entry {
    GlyphQuad quad;
    float advance;
  };
  std::map<char32_t, Entry> glyphs;
};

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

  /// The atlas for `pixelSize` rounded to whole pixels (1..256), baked on first request.
  const GlyphAtlas& atlas(float pixelSize);

 private:
  FontFace() = default;
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::map<int, std::unique_ptr<GlyphAtlas>> atlases_;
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
