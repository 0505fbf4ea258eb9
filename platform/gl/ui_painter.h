#pragma once
// 2-D drawing in screen pixels (origin top-left, +y down): plain and rounded rectangles,
// textured quads and text lines, collected into as few draw calls as texture changes allow and
// drawn in call order over the scene.
#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/rect.h"
#include "platform/gl/atlas_size_picker.h"
#include "platform/gl/draw_stats.h"
#include "platform/gl/gl_program.h"
#include "platform/text/font_face.h"

namespace hp {
class Texture;
}

namespace hp::platform {

class UiPainter {
 public:
  explicit UiPainter(FontLibrary& fonts);
  ~UiPainter();
  UiPainter(const UiPainter&) = delete;
  UiPainter& operator=(const UiPainter&) = delete;

  /// `waitForAtlases`: draw every text with the atlas of its own size, waiting for one being
  /// baked, instead of a stand-in (for a screenshot, which must not depend on timing).
  void begin(int width, int height, bool waitForAtlases = false);
  /// A filled rectangle; `radius` in pixels rounds its corners (antialiased).
  void rect(const Rect& r, Color color, float radius = 0);
  /// `texture` over `r`, tinted; uv0/uv1 pick the part of the texture (0..1, top-left origin).
  void image(const Rect& r, const std::shared_ptr<Texture>& texture, Color color, Vec2 uv0 = {0, 0}, Vec2 uv1 = {1, 1},
             float radius = 0);
  /// One line of text with its pen starting at `baseline` (left end of the baseline).
  void textLine(std::string_view utf8, Vec2 baseline, float pixelSize, bool bold, Color color);
  /// Queues a few tiny shapes that use every program and sampler the UI has (with
  /// `smoothGlyphs` also glyphs drawn scaled), so that a software rasteriser compiles them now.
  void warmUp(bool smoothGlyphs);
  /// Flushes what is left; call once per frame after the last drawing.
  void end(DrawStats& stats);

  FontLibrary& fonts() { return fonts_; }

 private:
  struct Vertex {
    float x, y, u, v;
    float r, g, b, a;
    float localX, localY, halfW, halfH, radius;
  };
  enum class Mode { Solid = 0, Rgba = 1, Glyph = 2 };
  struct Batch {
    Mode mode;
    unsigned texture;
    bool smooth;  // sampled with linear filtering (glyphs drawn at another size than baked)
    int first, count;
  };
  void quad(const Rect& r, Color c, Vec2 uv0, Vec2 uv1, float radius, Mode mode, unsigned texture, bool smooth = false);
  unsigned textureFor(const std::shared_ptr<Texture>& texture);
  unsigned atlasTexture(FontFace& face, const GlyphAtlas& atlas);

  FontLibrary& fonts_;
  GlProgram programs_[3];  // by Mode
  unsigned vao_ = 0, vbo_ = 0;
  int width_ = 0, height_ = 0;
  bool waitForAtlases_ = false;
  std::vector<Vertex> vertices_;
  std::vector<Batch> batches_;
  struct CachedTexture {
    unsigned id = 0;
    std::uint64_t revision = 0;
    std::weak_ptr<Texture> source;
  };
  std::unordered_map<const Texture*, CachedTexture> textures_;
  std::unordered_map<std::uint64_t, unsigned> atlases_;
  AtlasSizePicker atlasSizes_;
  unsigned smoothSampler_ = 0;
  unsigned warmupTexture_ = 0;
};

}  // namespace hp::platform
