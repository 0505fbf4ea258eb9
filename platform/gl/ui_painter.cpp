/*
 * Turns rectangles, images and text into textured quads in one vertex list, split into batches
 * wherever the program, texture or filtering changes, and draws them all at the end of the frame.
 * Every shape goes through `quad`; images and glyphs first have their pixels uploaded to cached GL
 * textures. `begin` empties the queue, the drawing calls and `warmUp` fill it, and `end` draws it,
 * so they must run in that order with the GL context current.
 */
#include "platform/gl/ui_painter.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "engine/ui/texture.h"
#include "platform/text/utf8_decode.h"

namespace hp::platform {

namespace {
// Maps pixels to clip space with y flipped: y = 0 gives 1 (top) and y = uScreen.y gives -1
// (bottom).
constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aLocal;
layout(location = 4) in vec3 aShape;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out vec2 vLocal;
out vec3 vShape;
void main() {
  vUv = aUv;
  vColor = aColor;
  vLocal = aLocal;
  vShape = aShape;
  gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
})";

// Rounded corners come from the signed distance to the rounded box, with alpha falling from 1 to 0
// between half a pixel inside and half a pixel outside. For half-size 10 by 10 and radius 4, the
// local point (10, 0) has distance 0 and keeps half its alpha, while the corner (10, 10) has about
// 1.66 and vanishes.
constexpr const char* kFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
in vec2 vLocal;
in vec3 vShape;
out vec4 fragColor;
uniform sampler2D uTexture;
// One program per mode: the software rasteriser runs every branch a shader has, so a plain
// rectangle would otherwise pay for a texture fetch and a glyph for the rounded corners.
void main() {
  vec4 color = vColor;
#if MODE == 1
  color *= texture(uTexture, vUv);
#elif MODE == 2
  color.a *= texture(uTexture, vUv).r;
#endif
#if MODE != 2
  if (vShape.z > 0.0) {
    vec2 q = abs(vLocal) - vShape.xy + vShape.z;
    float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - vShape.z;
    color.a *= clamp(0.5 - d, 0.0, 1.0);
  }
#endif
  if (color.a <= 0.0) discard;
  fragColor = color;
})";
}  // namespace

// The programs must stand in the order of `Mode`, whose value picks one in `end`, and each MODE
// define must match it. The attribute pointers remember the buffer bound here, while the buffer
// binding itself is not part of the vertex array, so `end` binds it again before uploading.
UiPainter::UiPainter(FontLibrary& fonts)
    : fonts_(fonts),
      programs_{GlProgram("ui", kVertex, kFragment, "#define MODE 0\n"),
                GlProgram("ui image", kVertex, kFragment, "#define MODE 1\n"),
                GlProgram("ui text", kVertex, kFragment, "#define MODE 2\n")} {
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  const auto stride = GLsizei(sizeof(Vertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, u)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, r)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, localX)));
  glEnableVertexAttribArray(4);
  glVertexAttribPointer(4, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, halfW)));
  glBindVertexArray(0);
  // A bound sampler overrides the texture's own filtering, so one atlas can be read sharply at its
  // own size and smoothly when scaled.
  glGenSamplers(1, &smoothSampler_);
  glSamplerParameteri(smoothSampler_, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glSamplerParameteri(smoothSampler_, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glSamplerParameteri(smoothSampler_, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glSamplerParameteri(smoothSampler_, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

UiPainter::~UiPainter() {
  if (warmupTexture_) glDeleteTextures(1, &warmupTexture_);
  glDeleteSamplers(1, &smoothSampler_);
  for (auto& [key, t] : textures_) glDeleteTextures(1, &t.id);
  for (auto& [key, id] : atlases_) glDeleteTextures(1, &id);
  glDeleteBuffers(1, &vbo_);
  glDeleteVertexArrays(1, &vao_);
}

void UiPainter::begin(int width, int height, bool waitForAtlases) {
  width_ = width;
  height_ = height;
  waitForAtlases_ = waitForAtlases;
  vertices_.clear();
  batches_.clear();
  atlasSizes_.nextFrame();
}

// Only the last batch can be extended, even if an earlier one matches, because joining an earlier
// one would break the drawing order. Empty or fully transparent quads are dropped before they can
// open a batch.
void UiPainter::quad(const Rect& r, Color c, Vec2 uv0, Vec2 uv1, float radius, Mode mode, unsigned texture,
                     bool smooth) {
  if (r.width <= 0 || r.height <= 0 || c.a <= 0) return;
  if (batches_.empty() || batches_.back().mode != mode || batches_.back().texture != texture ||
      batches_.back().smooth != smooth) {
    batches_.push_back({mode, texture, smooth, int(vertices_.size()), 0});
  }
  const float hw = r.width * 0.5f, hh = r.height * 0.5f;
  // The radius cannot exceed half the shorter side: a 10 by 4 rectangle asking for 5 gets 2.
  radius = std::min(radius, std::min(hw, hh));
  auto v = [&](float px, float py, float u, float vv, float lx, float ly) {
    return Vertex{px, py, u, vv, c.r, c.g, c.b, c.a, lx, ly, hw, hh, radius};
  };
  const Vertex tl = v(r.x, r.y, uv0.x, uv0.y, -hw, -hh);
  const Vertex tr = v(r.xMax(), r.y, uv1.x, uv0.y, hw, -hh);
  const Vertex bl = v(r.x, r.yMax(), uv0.x, uv1.y, -hw, hh);
  const Vertex br = v(r.xMax(), r.yMax(), uv1.x, uv1.y, hw, hh);
  vertices_.insert(vertices_.end(), {tl, tr, br, tl, br, bl});
  batches_.back().count += 6;
}

void UiPainter::rect(const Rect& r, Color color, float radius) {
  quad(r, color, {0, 0}, {1, 1}, radius, Mode::Solid, 0);
}

void UiPainter::image(const Rect& r, const std::shared_ptr<Texture>& texture, Color color, Vec2 uv0, Vec2 uv1,
                      float radius) {
  // Without a texture the tint is drawn as a plain rectangle.
  if (!texture) return rect(r, color, radius);
  quad(r, color, uv0, uv1, radius, Mode::Rgba, textureFor(texture));
}

// Lays glyphs out from left to right, queueing one quad for each. The atlas may be baked at
// another size than the text, and its metrics are then scaled to fit: text of size 18 from an
// atlas of 24 uses 0.75, so an advance of 12 moves the pen by 9.
void UiPainter::textLine(std::string_view utf8, Vec2 baseline, float pixelSize, bool bold, Color color) {
  FontFace* face = fonts_.face(bold);
  if (!face || pixelSize <= 0.5f) return;
  const int size = std::clamp(int(std::lround(pixelSize)), 1, 256);
  const float wanted = float(atlasSizes_.pick(bold, size));
  const GlyphAtlas* baked = waitForAtlases_ ? &face->atlas(wanted) : face->bakedAtlas(wanted);
  if (!baked) {
    // Baking takes milliseconds: it goes on in the background while the closest atlas at hand
    // draws this text scaled. With none at hand (the face's first text) there is no choice.
    face->bakeInBackground(wanted);
    baked = face->closestBakedAtlas(float(size));
    if (!baked) baked = &face->atlas(wanted);
  }
  const GlyphAtlas& atlas = *baked;
  const unsigned texture = atlasTexture(*face, atlas);
  const bool exact = atlas.pixelSize == size;
  const float scale = exact ? 1.0f : float(size) / float(atlas.pixelSize);
  // Glyphs of an atlas baked for exactly this size sit on whole pixels.
  float penX = std::round(baseline.x);
  const float penY = std::round(baseline.y);
  char32_t previous = 0;
  for (char32_t cp : decodeUtf8(utf8)) {
    GlyphQuad q;
    float advance = 0;
    // A character without a glyph is skipped and leaves `previous` alone, so kerning applies
    // between the neighbours that are drawn.
    if (!atlas.glyph(cp, q, advance)) continue;
    // Kerning is asked for at the text's size, not the atlas's, so it is not scaled.
    if (previous) penX += face->kerning(previous, cp, float(size));
    const float x0 = exact ? std::round(penX + q.x0) : penX + q.x0 * scale;
    quad(Rect(x0, penY + q.y0 * scale, (q.x1 - q.x0) * scale, (q.y1 - q.y0) * scale), color, {q.u0, q.v0}, {q.u1, q.v1},
         0, Mode::Glyph, texture, !exact);
    penX += advance * scale;
    previous = cp;
  }
}

void UiPainter::warmUp(bool smoothGlyphs) {
  if (!warmupTexture_) {
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &warmupTexture_);
    glBindTexture(GL_TEXTURE_2D, warmupTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // The default minifying filter needs mipmaps, and this texture has none, so it would be
    // incomplete without this.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  }
  // The alpha must stay above zero, or `quad` would drop the shapes and the shader discard their
  // pixels. The radius of 2 below makes the rounded corner branch run too.
  const Color faint(1, 1, 1, 0.01f);
  rect(Rect(0, 0, 4, 4), faint, 2);
  quad(Rect(0, 0, 4, 4), faint, {0, 0}, {1, 1}, 2, Mode::Rgba, warmupTexture_);
  if (FontFace* face = fonts_.face(false); face && smoothGlyphs) {
    // Uses only an atlas that is already baked, so warming up does not itself bake one.
    if (const GlyphAtlas* atlas = face->closestBakedAtlas(16)) {
      quad(Rect(0, 0, 4, 4), faint, {0, 0}, {1, 1}, 0, Mode::Glyph, atlasTexture(*face, *atlas), true);
    }
  }
}

unsigned UiPainter::textureFor(const std::shared_ptr<Texture>& texture) {
  CachedTexture& cached = textures_[texture.get()];
  // A new texture may be allocated at the address of a dead one; the weak pointer tells them
  // apart, and the old GL texture is replaced.
  if (cached.source.lock() != texture) {
    if (cached.id) glDeleteTextures(1, &cached.id);
    cached = CachedTexture{};
    cached.source = texture;
  }
  if (!cached.id) glGenTextures(1, &cached.id);
  if (cached.revision != texture->revision()) {
    glBindTexture(GL_TEXTURE_2D, cached.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->width(), texture->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture->rgba().data());
    const GLint filter = texture->filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
    const GLint wrap = texture->wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    cached.revision = texture->revision();
  }
  return cached.id;
}

// Uploads an atlas on first use and returns the cached texture afterwards. The coverage must be
// uploaded before `releasePixels`, while the glyph metrics are still read from `atlas` by
// `textLine` after this returns.
unsigned UiPainter::atlasTexture(FontFace& face, const GlyphAtlas& atlas) {
  unsigned& id = atlases_[atlas.id];
  if (id) return id;
  const GlyphAtlas& pixels = face.atlasWithPixels(float(atlas.pixelSize));
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  // Rows are one byte per texel; with the default alignment of 4, a width of 5 would be read as 8
  // bytes per row.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, pixels.width, pixels.height, 0, GL_RED, GL_UNSIGNED_BYTE,
               pixels.coverage.data());
  // The texture is their home from now on.
  face.releasePixels(float(atlas.pixelSize));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return id;
}

// The sweep runs before drawing and batches hold only GL names, so textures queued this frame must
// stay alive until this returns. With nothing queued, no drawing state is touched; otherwise depth
// testing is left on, blending off and face culling off for whatever draws next.
void UiPainter::end(DrawStats& stats) {
  // Textures of sprites nobody holds any more.
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->second.source.expired()) {
      glDeleteTextures(1, &it->second.id);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
  if (batches_.empty()) return;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width_, height_);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha has its own factors so that an opaque target stays opaque: drawing alpha 0.5 over 1
  // gives 0.5 + 0.5 = 1, where the colour factors would give 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Uniforms belong to a program, so each one needs its own copy of the screen size.
  for (GlProgram& program : programs_) {
    if (!program.valid()) continue;
    program.use();
    program.set("uScreen", Vec2(float(width_), float(height_)));
    program.set("uTexture", 0);
  }
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(Vertex)), vertices_.data(), GL_STREAM_DRAW);
  glActiveTexture(GL_TEXTURE0);
  const GlProgram* current = nullptr;
  for (const Batch& b : batches_) {
    const GlProgram& program = programs_[int(b.mode)];
    if (!program.valid()) continue;
    if (&program != current) {
      program.use();
      current = &program;
    }
    glBindTexture(GL_TEXTURE_2D, b.texture);
    glBindSampler(0, b.smooth ? smoothSampler_ : 0);
    glDrawArrays(GL_TRIANGLES, b.first, b.count);
    stats.triangles += std::size_t(b.count / 3);
    ++stats.drawCalls;
  }
  // A sampler left bound would override the filtering of whatever texture is next used on unit 0.
  glBindSampler(0, 0);
  glBindVertexArray(0);
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
}

}  // namespace hp::platform
