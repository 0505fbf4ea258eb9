/*
 * Exercises font loading, text measuring and the glyph atlases baked from a face, plus the UTF-8
 * decoder. A library hands out a regular and a bold face, and each face keeps its atlases by whole
 * pixel size. An atlas can be baked on the spot or by a worker, and can drop its pixels while
 * keeping its glyph boxes. Several tests compare addresses, because asking again for a size must
 * return the same atlas object.
 */
#include "platform/text/font_face.h"

#include <gtest/gtest.h>

#include "platform/text/utf8_decode.h"
#include "tests/support/log_capture.h"

namespace hp::platform {
namespace {

class FontFaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Skipping here keeps the test body from running, so the tests may dereference face() without
    // a null check.
    if (!library.load()) GTEST_SKIP() << "DejaVu Sans is not installed";
  }
  FontLibrary library;
};

TEST_F(FontFaceTest, WidthGrowsWithTextAndSizeAndBoldIsWider) {
  FontFace& regular = *library.face(false);
  const float hello = regular.lineWidth("Hello", 20);
  EXPECT_GT(hello, 20.0f);
  EXPECT_LT(regular.lineWidth("Hell", 20), hello);
  // Twice the size gives about twice the width; the tolerance of one pixel leaves room for
  // rounding.
  EXPECT_NEAR(regular.lineWidth("Hello", 40), hello * 2, 1.0f);
  EXPECT_GT(library.face(true)->lineWidth("Hello", 20), hello);
  EXPECT_FLOAT_EQ(regular.lineWidth("", 20), 0.0f);
  EXPECT_GT(regular.lineWidth("WWW", 20), regular.lineWidth("iii", 20)) << "real glyphs, not a fixed estimate";
}

TEST_F(FontFaceTest, AtlasIsBakedPerWholePixelSizeAndHoldsInk) {
  FontFace& face = *library.face(false);
  const GlyphAtlas& a = face.atlas(24.2f);
  // 24.2 and 23.8 both round to 24 and so share an atlas.
  EXPECT_EQ(&a, &face.atlas(23.8f)) << "same whole size, same atlas";
  EXPECT_NE(&a, &face.atlas(48));
  GlyphQuad q;
  float advance = 0;
  ASSERT_TRUE(a.glyph(U'A', q, advance));
  EXPECT_GT(advance, 0);
  // Glyph boxes are measured from the baseline with y growing downwards, so a top edge above it is
  // negative.
  EXPECT_LT(q.y0, 0) << "a capital rises above the baseline";
  long ink = 0;
  for (auto c : a.coverage) ink += c;
  EXPECT_GT(ink, 0);
  // Unknown characters fall back to a visible glyph rather than nothing.
  GlyphQuad unknown;
  EXPECT_TRUE(a.glyph(U'\u4e2d', unknown, advance));
}

TEST_F(FontFaceTest, HugeAndTinySizesAreClampedNotCrashes) {
  FontFace& face = *library.face(true);
  // Sizes are held to the range 1 to 256 pixels, which bounds the memory an atlas can take.
  EXPECT_EQ(face.atlas(0.1f).pixelSize, 1);
  EXPECT_EQ(face.atlas(5000).pixelSize, 256);
}

TEST_F(FontFaceTest, BackgroundBakesArriveAsTheSameAtlasAndTheClosestStandsInMeanwhile) {
  // A second library has faces of its own, so its size 30 is baked separately and can be compared
  // with the worker's result.
  FontLibrary other;
  ASSERT_TRUE(other.load());
  FontFace& face = *library.face(false);
  EXPECT_EQ(face.closestBakedAtlas(30), nullptr) << "nothing baked yet";
  face.atlas(20);
  face.atlas(40);
  // 20 and 40 are equally far from 30, and the larger wins. For 22 the distances are 2 and 18, so
  // the smaller one does.
  EXPECT_EQ(face.closestBakedAtlas(30)->pixelSize, 40) << "a larger atlas shrunk before a smaller one blown up";
  EXPECT_EQ(face.closestBakedAtlas(22)->pixelSize, 20) << "unless the smaller is much closer";
  face.bakeInBackground(30);
  face.bakeInBackground(30);                  // asked again while under way: still one bake
  const GlyphAtlas& waited = face.atlas(30);  // waits for the worker
  EXPECT_EQ(face.bakedAtlas(30), &waited);
  EXPECT_EQ(face.closestBakedAtlas(30), &waited);
  EXPECT_EQ(waited.coverage, other.face(false)->atlas(30).coverage) << "the same pixels as a bake on the spot";
  // bakedAtlas() only looks up what is there and starts no bake, unlike atlas().
  EXPECT_EQ(face.bakedAtlas(31), nullptr) << "never asked for";
  face.bakeInBackground(64);  // still under way when the face goes: its destructor waits
}

TEST_F(FontFaceTest, AtlasesFitTheirGlyphsAndGiveUpTheirPixelsToTheGpu) {
  FontFace& face = *library.face(true);
  const GlyphAtlas& title = face.atlas(90);
  EXPECT_LT(title.width, 2048) << "sized by the glyphs' boxes, not by cells as wide as the widest";
  long ink = 0;
  for (auto c : title.coverage) ink += c;
  // Copied, because `title` refers to the live atlas whose pixels are about to be released.
  const std::vector<std::uint8_t> pixels = title.coverage;
  face.releasePixels(90);
  EXPECT_TRUE(title.coverage.empty());
  GlyphQuad q;
  float advance = 0;
  EXPECT_TRUE(title.glyph(U'H', q, advance)) << "the glyph boxes stay";
  // The pixels return into the same object, so references held by callers stay good.
  EXPECT_EQ(&face.atlasWithPixels(90), &title);
  EXPECT_EQ(title.coverage, pixels) << "the same pixels come back when asked for again";
  EXPECT_GT(ink, 0);
}

TEST(FontLibrary, MissingFontIsAnErrorLineAndNoFace) {
  test::LogCapture log;
  FontLibrary library;
  EXPECT_FALSE(library.load("/nonexistent/font.ttf", "/nonexistent/bold.ttf"));
  EXPECT_TRUE(log.contains("could not be opened"));
  EXPECT_EQ(library.face(false), nullptr);
}

TEST(FontLibrary, FileThatIsNotAFontIsRefused) {
  test::LogCapture log;
  // The path names an existing text file, so opening succeeds and the refusal comes from its
  // contents.
  EXPECT_EQ(FontFace::load(HALFPIPE_SOURCE_DIR "/CMakeLists.txt"), nullptr);
  EXPECT_TRUE(log.contains("is not a TrueType font"));
}

TEST(Utf8Decode, DecodesAndReplacesBrokenBytes) {
  EXPECT_EQ(decodeUtf8("A\xc3\xa9\xe2\x82\xac"), (std::vector<char32_t>{U'A', U'\u00e9', U'\u20ac'}));
  // Each byte of the unfinished sequence gets its own replacement character, hence two of them.
  EXPECT_EQ(decodeUtf8("\xe2\x82"), (std::vector<char32_t>{0xfffd, 0xfffd})) << "truncated at the end";
  EXPECT_EQ(decodeUtf8("\xc3(").size(), 2u) << "bad continuation byte";
  EXPECT_TRUE(decodeUtf8("").empty());
}

}  // namespace
}  // namespace hp::platform
