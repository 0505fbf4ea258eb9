#include "platform/gl/dialog_layout.h"

#include <gtest/gtest.h>

namespace hp::platform {
namespace {

// Every word on its own line: enough to see the message grow the panel.
std::vector<std::string> wordPerLine(const std::string& text, float, float) {
  std::vector<std::string> lines;
  std::string word;
  // The added space flushes the last word, which would otherwise be lost. The check for an empty
  // word keeps doubled spaces from making blank lines.
  for (char c : text + " ") {
    if (c == ' ') {
      if (!word.empty()) lines.push_back(word);
      word.clear();
    } else {
      word += c;
    }
  }
  return lines;
}

ModalDialog dialog(std::vector<std::string> buttons, std::string message = "Hello there") {
  ModalDialog d;
  d.title = "Title";
  d.message = std::move(message);
  d.buttons = std::move(buttons);
  return d;
}

// Touching edges count as inside.
bool inside(const Rect& outer, const Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.xMax() <= outer.xMax() && inner.yMax() <= outer.yMax();
}

TEST(DialogLayout, ButtonsSitInsideThePanelWithoutOverlapping) {
  for (int count = 1; count <= 4; ++count) {
    const auto l = layoutDialog(dialog(std::vector<std::string>(std::size_t(count), "B")), 1280, 720, 1, wordPerLine);
    ASSERT_EQ(l.buttons.size(), std::size_t(count));
    for (std::size_t i = 0; i < l.buttons.size(); ++i) {
      EXPECT_TRUE(inside(l.panel, l.buttons[i])) << count;
      if (i > 0) {
        // Strictly greater, so neighbouring buttons need a gap and may not even touch.
        EXPECT_GT(l.buttons[i].x, l.buttons[i - 1].xMax()) << count;
      }
    }
  }
}

// A hit gives the button's index from 0, -1 for the panel around the buttons and -2 for anywhere
// outside.
TEST(DialogLayout, HitsFindTheButtonThePanelOrNothing) {
  const auto l = layoutDialog(dialog({"Later", "Rate now"}), 1280, 720, 1, wordPerLine);
  EXPECT_EQ(dialogHit(l, l.buttons[0].center()), 0);
  EXPECT_EQ(dialogHit(l, l.buttons[1].center()), 1);
  EXPECT_EQ(dialogHit(l, {l.panel.x + 2, l.panel.y + 2}), -1);
  EXPECT_EQ(dialogHit(l, {1, 1}), -2);
}

TEST(DialogLayout, LongerMessageMakesATallerPanelAndDpiScalesIt) {
  const auto shortOne = layoutDialog(dialog({"OK"}, "one"), 1280, 720, 1, wordPerLine);
  const auto longOne = layoutDialog(dialog({"OK"}, "one two three four"), 1280, 720, 1, wordPerLine);
  EXPECT_GT(longOne.panel.height, shortOne.panel.height);
  // Screen size and scale double together, so the layout keeps its proportions and the width
  // doubles exactly.
  const auto retina = layoutDialog(dialog({"OK"}, "one"), 2560, 1440, 2, wordPerLine);
  EXPECT_NEAR(retina.panel.width, shortOne.panel.width * 2, 1e-3);
}

TEST(DialogLayout, SmallScreenShrinksThePanelToFit) {
  const auto l = layoutDialog(dialog({"OK", "Cancel"}), 320, 240, 1, wordPerLine);
  EXPECT_LE(l.panel.width, 320.0f);
  EXPECT_LE(l.panel.height, 240.0f);
  EXPECT_GE(l.panel.x, 0.0f);
}

}  // namespace
}  // namespace hp::platform
