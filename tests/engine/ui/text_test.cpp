#include "engine/ui/text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/comfort.h"
#include "engine/ui/animated_text.h"
#include "engine/ui/font_metrics.h"
#include "engine/ui/typewriter_text.h"
#include "tests/engine/ui/ui_fixture.h"
#include "tests/support/log_capture.h"

namespace hp::test {
namespace {

class TextTest : public UiTest {
 protected:
  float scaleOf(const AnimatedText& t) { return t.animatedScale(); }
};

TEST_F(TextTest, LinesBreakBetweenWordsToFitTheWidth) {
  FontMetrics metrics;
  // One pixel per code point at size 1: easy widths.
  metrics.setMeasure([](std::string_view s, float, bool) { return float(utf8Length(s)); });
  using Lines = std::vector<std::string>;
  EXPECT_EQ(metrics.breakLines("aaa bbb ccc", 1, false, true, 7), (Lines{"aaa bbb", "ccc"}));
  EXPECT_EQ(metrics.breakLines("aaa bbb ccc", 1, false, false, 7), (Lines{"aaa bbb ccc"}));
  EXPECT_EQ(metrics.breakLines("toolongword x", 1, false, true, 4), (Lines{"toolongword", "x"}));
  EXPECT_EQ(metrics.breakLines("one\n\ntwo", 1, false, true, 100), (Lines{"one", "", "two"}));
  EXPECT_EQ(metrics.breakLines("ünï cödé", 1, false, true, 4), (Lines{"ünï", "cödé"}));

  // Without a measure, widths are estimated from the code point count.
  EXPECT_FLOAT_EQ(FontMetrics::estimateWidth("ab€", 10, false), 16.5f);
  EXPECT_EQ(utf8Length("a\xff"
                       "b"),
            3u);  // a broken byte counts as one
  EXPECT_EQ(utf8Prefix("ünï", 2), "ün");
}

// A larger text size fills what room a box has and never runs a text out of it.
TEST_F(TextTest, ALargerTextSizeGrowsATextOnlyAsFarAsItsBoxHolds) {
  // One pixel per code point at size 1: a text of n code points is n * size wide.
  world->get<FontMetrics>().setMeasure(
      [](std::string_view s, float size, bool) { return float(utf8Length(s)) * size; });
  world->get<ComfortSettings>().textScale = 1.5f;
  Text& text = box("Label", {0, 0}, {10, 10}).addComponent<Text>();
  text.fontSize = 10;
  text.lineSpacing = 1.0f;
  struct Case {
    const char* what;
    const char* shown;
    bool wrap;
    Vec2 box;
    float expected;
  };
  const Case cases[] = {
      {"room enough: the whole text size", "abcd", true, {100, 20}, 15},
      {"one line that would run past the box", "abcdefgh", false, {100, 20}, 12.5f},
      {"a second line the box has no room for", "abcd efgh", true, {100, 15}, 11.11f},
      {"no room even as authored: as authored", "abcdefghijklmno", false, {100, 20}, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    text.setText(c.shown);
    text.wrap = c.wrap;
    EXPECT_NEAR(text.drawnPixelSize(1, c.box), c.expected, 0.05f);
    EXPECT_NEAR(text.drawnPixelSize(2, c.box * 2.0f), 2 * c.expected, 0.1f) << "the same on a larger screen";
  }
  // Rows of single lines sit close: one line grows as tall as its box (within half a pixel), or
  // stays as tall as it stood as authored.
  text.setText("abcd");
  text.wrap = false;
  EXPECT_NEAR(text.drawnPixelSize(1, {100, 12}), 12, 0.55f);
  EXPECT_NEAR(text.drawnPixelSize(1, {100, 8}), 10, 0.05f);
  text.setText("abcd efgh");
  text.wrap = true;
  EXPECT_NEAR(text.drawnPixelSize(1, {100, 15}), 11.11f, 0.05f);
  EXPECT_NEAR(text.drawnPixelSize(1, {100, 40}), 15, 0.05f) << "a box made taller takes the size back";

  world->get<ComfortSettings>().textScale = 1.0f;
  EXPECT_FLOAT_EQ(text.drawnPixelSize(1, {1, 1}), 10) << "as authored, a text is drawn as authored";
}

TEST_F(TextTest, AnimatedTextRestartsFromItsFirstStep) {
  auto& text = box("Score", {0, 0}, {100, 20}).addComponent<AnimatedText>(AnimatedText::pop(0.5f));
  frame();
  EXPECT_FLOAT_EQ(scaleOf(text), 1.0f);

  text.play();
  frames(6);  // 0.1 s of the 0.2 s growth step
  EXPECT_EQ(text.currentStep(), 0);
  const float midGrowth = scaleOf(text);
  EXPECT_GT(midGrowth, 1.0f);
  EXPECT_LT(midGrowth, 1.3f);
  frames(9);  // into the settling step
  EXPECT_EQ(text.currentStep(), 1);

  text.play();  // restart: back to the start of the growth
  EXPECT_EQ(text.currentStep(), 0);
  EXPECT_FLOAT_EQ(scaleOf(text), 1.0f);
  frames(6);
  EXPECT_FLOAT_EQ(scaleOf(text), midGrowth);
  frames(60);
  EXPECT_FALSE(text.isPlaying());
  EXPECT_FLOAT_EQ(scaleOf(text), 1.0f);

  auto& fading = box("Banner", {0, 0}, {100, 20}).addComponent<AnimatedText>(AnimatedText::fadeIn(1.0f));
  fading.play();
  EXPECT_FLOAT_EQ(fading.effectiveColor().a, 0.0f);
  frames(30);
  EXPECT_NEAR(fading.effectiveColor().a, 0.5f, 1e-4f);
}

TEST_F(TextTest, AnimatedTextWhoseStepsAreReplacedMidPlayStopsAtRest) {
  // Content swaps the animation of a text that is still playing the old one.
  auto& text = box("Score", {0, 0}, {100, 20}).addComponent<AnimatedText>(AnimatedText::pop(0.5f));
  text.play();
  frames(20);
  ASSERT_EQ(text.currentStep(), 1);
  text.steps = AnimatedText::fadeIn(0.2f);
  frames(20);
  text.steps.clear();
  text.play();
  frames(2);
  EXPECT_FALSE(text.isPlaying());
  EXPECT_EQ(scaleOf(text), 1.0f);
  EXPECT_EQ(text.animatedAlpha(), 1.0f);
}

TEST_F(TextTest, AnimatedTextFollowsGameTimeUnlessToldOtherwise) {
  auto& text = box("Info", {0, 0}, {100, 20}).addComponent<AnimatedText>(AnimatedText::pop(0.5f));
  Time::setTimeScale(0);
  text.play();
  frames(10);
  EXPECT_FLOAT_EQ(text.animatedScale(), 1.0f);
  text.unscaledTime = true;
  frames(10);
  EXPECT_GT(text.animatedScale(), 1.0f);
}

TEST_F(TextTest, TypewriterRevealsTheTargetOverTime) {
  GameObject& object = box("Prize", {0, 0}, {100, 20});
  auto& text = object.addComponent<Text>("old");
  auto& typewriter = object.addComponent<TypewriterText>();
  typewriter.charactersPerSecond = 10;
  int finished = 0;
  typewriter.onFinished.subscribe([&] { ++finished; });

  typewriter.play("Gewinn €5");  // 9 code points
  EXPECT_EQ(text.text(), "");
  frames(30);  // half a second: 5 characters
  EXPECT_EQ(text.text(), "Gewin");
  frames(24);  // 0.9 s: 9 characters, the euro sign whole
  EXPECT_EQ(text.text(), "Gewinn €5");
  EXPECT_EQ(finished, 1);
  frames(30);
  EXPECT_EQ(finished, 1);

  typewriter.play("Again");
  typewriter.skip();
  EXPECT_EQ(text.text(), "Again");
  EXPECT_EQ(finished, 2);

  LogCapture log;
  typewriter.charactersPerSecond = 0;
  typewriter.play("Now");
  EXPECT_EQ(text.text(), "Now");
  EXPECT_EQ(log.count(LogLevel::Warning, "not positive"), 1);
}

TEST_F(TextTest, TypewriterSpeedThatIsNotAFiniteNumberShowsTheWholeText) {
  GameObject& object = box("Prize", {0, 0}, {100, 20});
  auto& text = object.addComponent<Text>();
  auto& typewriter = object.addComponent<TypewriterText>();
  for (const float speed : {std::nanf(""), std::numeric_limits<float>::infinity()}) {
    LogCapture log;
    typewriter.charactersPerSecond = speed;
    int finished = 0;
    typewriter.onFinished.subscribe([&] { ++finished; });
    typewriter.play("Jackpot");
    frames(2);
    EXPECT_EQ(text.text(), "Jackpot") << speed;
    EXPECT_EQ(finished, 1) << speed;
    EXPECT_EQ(log.count(LogLevel::Warning, "not positive"), 1) << speed;
    typewriter.onFinished.clear();
  }
}

}  // namespace
}  // namespace hp::test
