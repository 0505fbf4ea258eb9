#pragma once
// A world with a 1280x720 screen and a canvas at the same reference resolution, so one canvas
// unit is one pixel until a test resizes the screen.
#include <string>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/world_fixture.h"

namespace hp::test {

class UiTest : public WorldTest {
 protected:
  UiTest() {
    world->screen().width = 1280;
    world->screen().height = 720;
    canvasObject = &make("Canvas");
    canvas = &canvasObject->addComponent<Canvas>();
    canvas->referenceResolution = {1280, 720};
  }

  /// A box anchored at the parent's top-left corner: position and size in canvas units.
  GameObject& box(const std::string& name, Vec2 topLeft, Vec2 size, GameObject* parent = nullptr) {
    GameObject& object = make(name, &(parent ? parent : canvasObject)->transform());
    auto& rt = object.addComponent<RectTransform>();
    rt.anchorMin = rt.anchorMax = {0, 0};
    rt.pivot = {0, 0};
    rt.anchoredPosition = topLeft;
    rt.sizeDelta = size;
    return object;
  }
  GameObject& imageBox(const std::string& name, Vec2 topLeft, Vec2 size, GameObject* parent = nullptr) {
    GameObject& object = box(name, topLeft, size, parent);
    object.addComponent<Image>();
    return object;
  }

  InputSystem& input() { return world->get<InputSystem>(); }
  /// Moves the pointer to a point in UI pixels (origin top-left) for the next frame.
  void pointAt(Vec2 ui) { input().setMousePosition({ui.x, float(world->screen().height) - ui.y}); }
  /// Press and release over `ui`, each in its own frame.
  void tap(Vec2 ui) {
    pointAt(ui);
    input().pressMouseButton(0);
    frame();
    input().releaseMouseButton(0);
    frame();
  }

  GameObject* canvasObject = nullptr;
  Canvas* canvas = nullptr;
};

}  // namespace hp::test
