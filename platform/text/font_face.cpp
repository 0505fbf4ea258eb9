/*
 * Loads a font, measures text with it and bakes its glyphs into one square coverage atlas per
 * whole pixel size. Each size has a slot in atlases_ that is filled either on the spot or from a
 * future whose bake runs on a worker thread; finished() and atlas() move a completed result from
 * the future into the slot. The worker reads only the font bytes, so the slots themselves need no
 * lock as long as one thread calls FontFace. Pixels may be released and baked again while the
 * glyph boxes stay.
 */
#include "platform/text/font_face.h"

// Static so no other copy of stb linked into the game can clash with ours.
#define STBTT_STATIC
#define STBRP_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>
#include <stb/stb_truetype.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <fstream>

#include "engine/core/debug.h"
#include "platform/text/utf8_decode.h"

namespace hp::platform {

namespace {
// Latin-1 plus the punctuation and symbols game texts use, and the marks pads print on their
// buttons (minus, square, triangle, circle, cross) that hints name them by.
struct Range {
  // Both ends are included, so a single symbol repeats its code point.
  char32_t first, last;
};
constexpr Range kRanges[] = {{32, 126},        {160, 255},       {0x2010, 0x2027}, {0x20ac, 0x20ac}, {0x2605, 0x2606},
                             {0x2190, 0x2193}, {0x2212, 0x2212}, {0x25a1, 0x25a1}, {0x25b3, 0x25b3}, {0x25b8, 0x25b8},
                             {0x25cb, 0x25cb}, {0x2715, 0x2715}, {0xfffd, 0xfffd}};
// Atomic because bakes on several threads may take an id at once. Counting starts at 1, which
// keeps 0 for an atlas that was not baked.
std::atomic<std::uint64_t> nextAtlasId{1};

int wholeSize(float pixelSize) { return std::clamp(int(std::lround(pixelSize)), 1, 256); }
}  // namespace

// info points into data, so the bytes must not be moved or resized once stbtt_InitFont has run.
// The three metrics are in unscaled font units.
struct FontFace::Impl {
  std::vector<unsigned char> data;
  stbtt_fontinfo info{};
  int ascent = 0, descent = 0, lineGap = 0;
  float scale(float px) const { return stbtt_ScaleForPixelHeight(&info, px); }
};

std::unique_ptr<FontFace> FontFace::load(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    Debug::error("Font file \"" + path + "\" could not be opened");
    return nullptr;
  }
  auto impl = std::make_unique<Impl>();
  file.seekg(0, std::ios::end);
  const auto size = file.tellg();
  file.seekg(0, std::ios::beg);
  if (size > 0) {
    impl->data.resize(std::size_t(size));
    file.read(reinterpret_cast<char*>(impl->data.data()), size);
    // Cuts the buffer down to what was really read, should the read fall short.
    impl->data.resize(std::size_t(file.gcount()));
  }
  const int offset = stbtt_GetFontOffsetForIndex(impl->data.data(), 0);
  if (impl->data.size() < 12 || offset < 0 || !stbtt_InitFont(&impl->info, impl->data.data(), offset)) {
    Debug::error("Font file \"" + path + "\" is not a TrueType font");
    return nullptr;
  }
  stbtt_GetFontVMetrics(&impl->info, &impl->ascent, &impl->descent, &impl->lineGap);
  // The constructor is private, which std::make_unique could not reach.
  std::unique_ptr<FontFace> face(new FontFace());
  // Only the pointer moves; Impl keeps its address, so info still points at the right bytes.
  face->impl_ = std::move(impl);
  return face;
}

// Defined here because destroying impl_ needs the complete Impl, which the header only declares.
FontFace::~FontFace() = default;

float FontFace::kerning(char32_t a, char32_t b, float px) const {
  return float(stbtt_GetCodepointKernAdvance(&impl_->info, int(a), int(b))) * impl_->scale(px);
}

float FontFace::lineWidth(std::string_view utf8, float px) const {
  const float scale = impl_->scale(px);
  float width = 0;
  char32_t previous = 0;
  for (char32_t cp : decodeUtf8(utf8)) {
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&impl_->info, int(cp), &advance, &bearing);
    // Kerning belongs to a pair, so the first code point has none; "AV" measures as advance of A,
    // kerning of the pair, advance of V.
    if (previous) width += kerning(previous, cp, px);
    width += float(advance) * scale;
    previous = cp;
  }
  return width;
}

float FontFace::ascent(float px) const { return float(impl_->ascent) * impl_->scale(px); }

float FontFace::lineHeight(float px) const {
  // stb reports descent as negative below the baseline, so subtracting it adds to the height:
  // 1900, -500 and a gap of 0 give 2400 units.
  return float(impl_->ascent - impl_->descent + impl_->lineGap) * impl_->scale(px);
}

bool GlyphAtlas::glyph(char32_t codepoint, GlyphQuad& quad, float& advance) const {
  auto it = glyphs.find(codepoint);
  // A missing '?' as well gives false, with quad and advance left as they were.
  if (it == glyphs.end()) it = glyphs.find(U'?');
  if (it == glyphs.end()) return false;
  quad = it->second.quad;
  advance = it->second.advance;
  return true;
}

namespace {
// Works from the font bytes alone and sets up its own stbtt_fontinfo, so it can run on a worker
// while the FontFace is in use.
std::unique_ptr<GlyphAtlas> bake(const std::vector<unsigned char>& font, int px) {
  auto atlas = std::make_unique<GlyphAtlas>();
  atlas->pixelSize = px;
  atlas->id = nextAtlasId++;
  stbtt_fontinfo info{};
  stbtt_InitFont(&info, font.data(), stbtt_GetFontOffsetForIndex(font.data(), 0));
  std::vector<std::vector<stbtt_packedchar>> chars;
  std::vector<stbtt_pack_range> ranges;
  std::size_t count = 0;
  for (const Range& r : kRanges) chars.emplace_back(std::size_t(r.last - r.first) + 1);
  for (std::size_t i = 0; i < chars.size(); ++i) {
    // Each range keeps a pointer into its chars entry, where stb writes the packed boxes, so chars
    // must not change size from here on.
    ranges.push_back({float(px), int(kRanges[i].first), nullptr, int(chars[i].size()), chars[i].data(), 0, 0});
    count += chars[i].size();
  }
  std::vector<stbrp_rect> rects(count);
  constexpr int kPadding = 1;
  // The glyphs' own boxes decide the atlas's size: cells as wide as the widest glyph would
  // take several times the memory at large sizes (a 90-pixel title: 4096 squared for 1700).
  stbtt_pack_context pack{};
  // This first pass only measures: it has no pixel buffer, and the 16384 side is not an atlas that
  // gets allocated.
  stbtt_PackBegin(&pack, nullptr, 1 << 14, 1 << 14, 0, kPadding, nullptr);
  stbtt_PackFontRangesGatherRects(&pack, &info, ranges.data(), int(ranges.size()), rects.data());
  stbtt_PackEnd(&pack);
  double area = 0;
  int widest = 1;
  for (const stbrp_rect& r : rects) {
    area += double(r.w) * double(r.h);
    widest = std::max({widest, int(r.w), int(r.h)});
  }
  // Starts with a tenth more than the summed area, but no narrower than the largest box: an area
  // of 250000 gives a side of 525.
  int side = std::max({16, widest, int(std::ceil(std::sqrt(area * 1.1)))});
  // Boxes rarely tile perfectly, so the side grows by an eighth, at least 8, until all fit: 525 is
  // followed by 590.
  for (;; side += std::max(8, side / 8)) {
    atlas->width = atlas->height = side;
    atlas->coverage.assign(std::size_t(side) * std::size_t(side), 0);
    stbtt_PackBegin(&pack, atlas->coverage.data(), side, side, 0, kPadding, nullptr);
    stbtt_PackFontRangesGatherRects(&pack, &info, ranges.data(), int(ranges.size()), rects.data());
    stbtt_PackFontRangesPackRects(&pack, rects.data(), int(rects.size()));
    const bool packed = std::all_of(rects.begin(), rects.end(), [](const stbrp_rect& r) { return r.was_packed; });
    // Rendering also fills the chars entries, so it waits for a layout in which every box has its
    // place.
    if (packed) stbtt_PackFontRangesRenderIntoRects(&pack, &info, ranges.data(), int(ranges.size()), rects.data());
    stbtt_PackEnd(&pack);
    if (packed) break;
  }
  for (std::size_t ri = 0; ri < chars.size(); ++ri) {
    for (std::size_t k = 0; k < chars[ri].size(); ++k) {
      const stbtt_packedchar& c = chars[ri][k];
      GlyphAtlas::Entry entry;
      entry.quad = {c.xoff,
                    c.yoff,
                    c.xoff2,
                    c.yoff2,
                    float(c.x0) / float(side),
                    float(c.y0) / float(side),
                    float(c.x1) / float(side),
                    float(c.y1) / float(side)};
      entry.advance = c.xadvance;
      // The position within a range gives the code point back: entry 33 of the range starting at
      // 32 is 65, 'A'.
      atlas->glyphs[kRanges[ri].first + char32_t(k)] = entry;
    }
  }
  return atlas;
}
}  // namespace

// Never waits: a bake still running gives null, as does a size nobody asked for. It uses find, so
// asking creates no slot.
FontFace::Slot* FontFace::finished(int px) {
  auto it = atlases_.find(px);
  if (it == atlases_.end()) return nullptr;
  Slot& slot = it->second;
  if (!slot.atlas && slot.baking.valid() &&
      slot.baking.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
    // get() empties the future, so the result is moved into the slot at once and later calls find
    // it there.
    slot.atlas = slot.baking.get();
  }
  return slot.atlas ? &slot : nullptr;
}

const GlyphAtlas& FontFace::atlas(float pixelSize) {
  const int px = wholeSize(pixelSize);
  Slot& slot = atlases_[px];
  // A bake under way is waited for rather than started twice. Slots are not erased, so the
  // returned reference lasts as long as the FontFace.
  if (!slot.atlas) slot.atlas = slot.baking.valid() ? slot.baking.get() : bake(impl_->data, px);
  return *slot.atlas;
}

const GlyphAtlas* FontFace::bakedAtlas(float pixelSize) {
  Slot* slot = finished(wholeSize(pixelSize));
  return slot ? slot->atlas.get() : nullptr;
}

void FontFace::releasePixels(float pixelSize) {
  // Swapping with an empty vector gives the memory back, where clear() would keep the capacity.
  if (Slot* slot = finished(wholeSize(pixelSize))) std::vector<std::uint8_t>().swap(slot->atlas->coverage);
}

const GlyphAtlas& FontFace::atlasWithPixels(float pixelSize) {
  const GlyphAtlas& baked = atlas(pixelSize);
  if (baked.coverage.empty()) {
    // Baking is deterministic: the same layout comes back, only the pixels are needed.
    atlases_[baked.pixelSize].atlas->coverage = std::move(bake(impl_->data, baked.pixelSize)->coverage);
  }
  return baked;
}

void FontFace::bakeInBackground(float pixelSize) {
  const int px = wholeSize(pixelSize);
  Slot& slot = atlases_[px];
  if (slot.atlas || slot.baking.valid()) return;
  // Captures the font bytes' address and the size, not this. The async policy forces a separate
  // thread, and the future's destructor waits for it.
  slot.baking = std::async(std::launch::async, [font = &impl_->data, px] { return bake(*font, px); });
}

const GlyphAtlas* FontFace::closestBakedAtlas(float pixelSize) {
  const int px = wholeSize(pixelSize);
  // Shrinking a larger atlas reads better than blowing up a smaller one.
  const auto cost = [px](int s) { return s >= px ? float(s) / float(px) : 1.5f * float(px) / float(s); };
  const GlyphAtlas* best = nullptr;
  for (auto& [size, slot] : atlases_) {
    // Also collects bakes that have just completed, which is what makes slot.atlas usable on the
    // next line.
    if (!finished(size)) continue;
    if (!best || cost(size) < cost(best->pixelSize)) best = slot.atlas.get();
  }
  return best;
}

bool FontLibrary::load(const std::string& regularPath, const std::string& boldPath) {
  regular_ = FontFace::load(regularPath);
  bold_ = FontFace::load(boldPath);
  if (!bold_ && regular_) Debug::warning("Bold text uses the regular face");
  // Only the regular face decides success, as it is the one face() falls back to.
  return regular_ != nullptr;
}

}  // namespace hp::platform
