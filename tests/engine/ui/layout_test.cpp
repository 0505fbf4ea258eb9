#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "tests/engine/ui/ui_fixture.h"

namespace hp::test {
namespace {

void expectRect(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.width, expected.width, 1e-3f);
  EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

class LayoutTest : public UiTest {};

TEST_F(LayoutTest, AnchoredChildrenFollowAResizedCanvas) {
  // A panel pinned to the top-right corner, a bar stretched along the bottom, and a child
  // centred inside the panel.
  GameObject& panel = make("Panel", &canvasObject->transform());
  auto& panelRt = panel.addComponent<RectTransform>();
  panelRt.anchorMin = panelRt.anchorMax = {1, 0};
  panelRt.pivot = {1, 0};
  panelRt.anchoredPosition = {-10, 10};
  panelRt.sizeDelta = {200, 100};

  GameObject& bar = make("Bar", &canvasObject->transform());
  auto& barRt = bar.addComponent<RectTransform>();
  barRt.anchorMin = {0, 1};
  barRt.anchorMax = {1, 1};
  barRt.pivot = {0.5f, 1};
  barRt.sizeDelta = {-40, 30};

  GameObject& icon = make("Icon", &panel.transform());
  icon.addComponent<RectTransform>().setAnchoredBox({0.5f, 0.5f}, {0, 0}, {50, 20});

  expectRect(panelRt.screenRect(), {1070, 10, 200, 100});
  expectRect(barRt.screenRect(), {20, 690, 1240, 30});
  expectRect(icon.getComponent<RectTransform>()->screenRect(), {1145, 50, 50, 20});

  // Twice the reference resolution: every canvas unit is two pixels.
  world->screen().width = 2560;
  world->screen().height = 1440;
  expectRect(panelRt.screenRect(), {2140, 20, 400, 200});
  expectRect(barRt.screenRect(), {40, 1380, 2480, 60});
  expectRect(icon.getComponent<RectTransform>()->screenRect(), {2290, 100, 100, 40});

  // A wider screen of the same height with the canvas matching height keeps units at one pixel;
  // the corner-anchored panel still hugs the right edge.
  world->screen().width = 1600;
  world->screen().height = 720;
  canvas->matchWidthOrHeight = 1;
  expectRect(panelRt.screenRect(), {1390, 10, 200, 100});
  expectRect(barRt.screenRect(), {20, 690, 1560, 30});
}

TEST_F(LayoutTest, ScaleRuleBlendsWidthAndHeight) {
  struct Case {
    int width, height;
    float match;
    float scale;
  };
  const Case cases[] = {
      {1280, 720, 0.5f, 1.0f}, {2560, 1440, 0.5f, 2.0f},    {2560, 720, 0.0f, 2.0f},
      {2560, 720, 1.0f, 1.0f}, {2560, 720, 0.5f, 1.41421f}, {640, 720, 0.5f, 0.70711f},
  };
  for (const Case& c : cases) {
    world->screen().width = c.width;
    world->screen().height = c.height;
    canvas->matchWidthOrHeight = c.match;
    EXPECT_NEAR(canvas->pixelScale(), c.scale, 1e-4f) << c.width << "x" << c.height << " match " << c.match;
  }
  canvas->scaleMode = CanvasScaleMode::ConstantPixelSize;
  canvas->scaleFactor = 1.5f;
  EXPECT_FLOAT_EQ(canvas->pixelScale(), 1.5f);
}

TEST_F(LayoutTest, LocalScaleGrowsAnElementAboutItsPivotAndItsChildren) {
  GameObject& panel = box("Panel", {100, 100}, {200, 100});
  auto& rt = *panel.getComponent<RectTransform>();
  rt.pivot = {0.5f, 0.5f};
  rt.anchoredPosition = {200, 150};  // pivot point
  panel.transform().setLocalScale({2, 2, 1});
  expectRect(rt.screenRect(), {0, 50, 400, 200});

  // A child's offsets are scaled with its parent.
  GameObject& child = box("Child", {10, 10}, {20, 20}, &panel);
  expectRect(child.getComponent<RectTransform>()->screenRect(), {20, 70, 40, 40});
}

TEST_F(LayoutTest, AShrinkToFitPanelStaysInsideItsParentAboutItsPivot) {
  // A centred panel wider than the screen, and a column hung from the top-right corner that runs
  // past the bottom.
  GameObject& panel = make("Panel", &canvasObject->transform());
  auto& panelRt = panel.addComponent<RectTransform>();
  panelRt.setAnchoredBox({0.5f, 0.5f}, {0, 0}, {1600, 360});
  panelRt.shrinkToFit = true;
  GameObject& label = make("Label", &panel.transform());
  label.addComponent<RectTransform>().setAnchoredBox({0, 0}, {0, 0}, {400, 90});
  label.getComponent<RectTransform>()->pivot = {0, 0};

  GameObject& column = make("Column", &canvasObject->transform());
  auto& columnRt = column.addComponent<RectTransform>();
  columnRt.anchorMin = columnRt.anchorMax = {1, 0};
  columnRt.pivot = {1, 0};
  columnRt.anchoredPosition = {-40, 80};
  columnRt.sizeDelta = {200, 800};
  columnRt.shrinkToFit = true;

  expectRect(panelRt.screenRect(), {0, 216, 1280, 288});  // 0.8 of its size
  expectRect(label.getComponent<RectTransform>()->screenRect(), {0, 216, 320, 72});
  EXPECT_NEAR(computeUiLayout(label).pixelsPerUnit.x, 0.8f, 1e-4f) << "texts shrink with it";
  expectRect(columnRt.screenRect(), {1240 - 160, 80, 160, 640});  // 640 of room below its top

  // Where it fits, it keeps its size; a local scale still counts.
  panelRt.sizeDelta = {1000, 360};
  expectRect(panelRt.screenRect(), {140, 180, 1000, 360});
  panel.transform().setLocalScale({2, 2, 1});
  expectRect(panelRt.screenRect(), {0, 129.6f, 1280, 460.8f});
}

TEST_F(LayoutTest, ObjectWithoutRectTransformFillsItsParent) {
  GameObject& panel = box("Panel", {100, 50}, {300, 200});
  GameObject& plain = make("Plain", &panel.transform());
  GameObject& inner = box("Inner", {10, 20}, {30, 40}, &plain);
  expectRect(computeUiLayout(plain).rect, {100, 50, 300, 200});
  expectRect(inner.getComponent<RectTransform>()->screenRect(), {110, 70, 30, 40});
  EXPECT_TRUE(computeUiLayout(inner).inCanvas);
  EXPECT_FALSE(computeUiLayout(make("Loose")).inCanvas);
}

}  // namespace
}  // namespace hp::test
