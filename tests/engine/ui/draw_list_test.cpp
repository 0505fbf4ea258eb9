/*
 * Builds the UI draw list from small canvases and checks its order, rectangles, colours and
 * textures. The list is a snapshot of the world at the time of the call, so tests change a
 * component and build it again, mostly without a frame in between. Button colours are the
 * exception: they are read after a frame has processed the pointer and the new state.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/ui/texture.h"
#include "engine/ui/ui_draw_list.h"
#include "engine/ui/ui_event_system.h"
#include "tests/engine/ui/ui_fixture.h"
#include "tests/support/log_capture.h"

namespace hp::test {
namespace {

class DrawListTest : public UiTest {
 protected:
  // Finds the item drawn for an object, or null when the object is not drawn. The pointer leads
  // into the given vector, so it is valid only as long as that vector is alive and unchanged.
  const UiDrawItem* itemOf(const std::vector<UiDrawItem>& items, const GameObject& object) {
    for (const UiDrawItem& item : items) {
      if (&item.graphic->gameObject() == &object) return &item;
    }
    return nullptr;
  }
};

TEST_F(DrawListTest, CanvasGroupAlphaMultipliesDownTheTree) {
  GameObject& outer = box("Outer", {0, 0}, {400, 400});
  outer.addComponent<CanvasGroup>().alpha = 0.5f;
  GameObject& inner = box("Inner", {0, 0}, {200, 200}, &outer);
  inner.addComponent<CanvasGroup>().alpha = 0.5f;
  GameObject& label = box("Label", {0, 0}, {100, 20}, &inner);
  auto& text = label.addComponent<Text>("Hi");
  text.color = Color{1, 0, 0, 0.8f};
  GameObject& outerImage = imageBox("OuterImage", {0, 0}, {10, 10}, &outer);

  auto items = buildUiDrawList(*world);
  ASSERT_NE(itemOf(items, label), nullptr);
  // The text's own alpha times both groups: 0.8 * 0.5 * 0.5 = 0.2. The image under the outer group
  // alone gets 0.5.
  EXPECT_NEAR(itemOf(items, label)->color.a, 0.2f, 1e-6f);
  EXPECT_FLOAT_EQ(itemOf(items, label)->color.r, 1.0f);
  EXPECT_NEAR(itemOf(items, outerImage)->color.a, 0.5f, 1e-6f);
  EXPECT_NEAR(text.effectiveColor().a, 0.2f, 1e-6f);

  // A disabled group stops counting; a group at zero hides its whole branch.
  inner.getComponent<CanvasGroup>()->setEnabled(false);
  // 0.8 * 0.5 = 0.4, with the outer group left. The list is a temporary that lives until the end
  // of this expression, long enough to read the alpha.
  EXPECT_NEAR(itemOf(buildUiDrawList(*world), label)->color.a, 0.4f, 1e-6f);
  outer.getComponent<CanvasGroup>()->alpha = 0;
  items = buildUiDrawList(*world);
  // Fully transparent elements are left out of the list and not drawn with alpha zero.
  EXPECT_EQ(itemOf(items, label), nullptr);
  EXPECT_EQ(itemOf(items, outerImage), nullptr);
}

// The overlay is created first but its higher sort order puts it last. Within the other canvas a
// parent comes before its child, and the whole branch before the next sibling.
TEST_F(DrawListTest, ItemsComeInDrawOrderWithTheirRectangles) {
  GameObject& overlay = make("Overlay");
  overlay.addComponent<Canvas>().sortOrder = 1;
  GameObject& top = imageBox("Top", {0, 0}, {10, 10}, &overlay);
  GameObject& parent = imageBox("Parent", {100, 50}, {200, 100});
  GameObject& child = imageBox("Child", {10, 10}, {20, 20}, &parent);
  GameObject& sibling = imageBox("Sibling", {0, 0}, {5, 5});

  const auto items = buildUiDrawList(*world);
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(&items[0].graphic->gameObject(), &parent);
  EXPECT_EQ(&items[1].graphic->gameObject(), &child);
  EXPECT_EQ(&items[2].graphic->gameObject(), &sibling);
  EXPECT_EQ(&items[3].graphic->gameObject(), &top);
  // The child's offset adds to its parent's corner: 100 + 10 and 50 + 10.
  EXPECT_EQ(items[1].rect, (Rect{110, 60, 20, 20}));
  EXPECT_EQ(items[3].canvasSortOrder, 1);
}

TEST_F(DrawListTest, FilledImageShowsItsFillAndSpriteResolvesToATexture) {
  GameObject& bar = imageBox("Bar", {0, 0}, {200, 10});
  auto& image = *bar.getComponent<Image>();
  image.filled = true;
  image.fillAmount = 0.25f;
  image.sprite = "White";
  auto white = std::make_shared<Texture>(1, 1, Color::white());
  world->resources().add<Texture>("White", white);

  auto items = buildUiDrawList(*world);
  EXPECT_EQ(items[0].rect, (Rect{0, 0, 200, 10}));
  // A quarter of the 200 width is 50, while rect keeps the full size.
  EXPECT_EQ(items[0].visibleRect, (Rect{0, 0, 50, 10}));
  EXPECT_EQ(items[0].texture, white);

  image.fillDirection = FillDirection::RightToLeft;
  image.fillAmount = 2;  // clamped
  image.sprite = "Missing";
  LogCapture log;
  items = buildUiDrawList(*world);
  // A second build with the same missing sprite; the count of 1 below means the warning is not
  // repeated.
  buildUiDrawList(*world);
  EXPECT_EQ(items[0].visibleRect, (Rect{0, 0, 200, 10}));
  EXPECT_EQ(items[0].texture, nullptr);
  EXPECT_EQ(log.count(LogLevel::Warning, "Missing"), 1);
}

TEST_F(DrawListTest, ButtonTintsItsGraphicByState) {
  GameObject& object = imageBox("Play", {0, 0}, {100, 100});
  auto& button = object.addComponent<Button>();
  button.colors.pressed = Color{0.5f, 0.5f, 0.5f, 1};
  button.colors.disabled = Color{1, 1, 1, 0.25f};

  pointAt({50, 50});
  input().pressMouseButton(0);
  // The press takes effect during the frame, so the state and tint are read after it.
  frame();
  EXPECT_EQ(button.state(), SelectionState::Pressed);
  EXPECT_FLOAT_EQ(buildUiDrawList(*world)[0].color.r, 0.5f);

  input().releaseMouseButton(0);
  button.setInteractable(false);
  frame();
  EXPECT_EQ(button.state(), SelectionState::Disabled);
  EXPECT_FLOAT_EQ(buildUiDrawList(*world)[0].color.a, 0.25f);

  // A group that forbids interaction disables the button as well.
  button.setInteractable(true);
  object.addComponent<CanvasGroup>().interactable = false;
  // The group sits on the button's own object and counts straight away, without a frame.
  EXPECT_FALSE(button.isInteractableNow());
}

}  // namespace
}  // namespace hp::test
