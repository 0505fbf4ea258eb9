#pragma once
// A push button. Pointer down and up are reported while it is interactable; a click (release on
// the object the press went down on, or a simulated one) raises onClick.
#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace hp {

class Button : public Selectable {
 public:
  Event<> onClick;
  Event<> onPressed;
  Event<> onReleased;

  void onPointerDown(const PointerEvent& event) override;
  void onPointerUp(const PointerEvent& event) override;
  void onPointerClick(const PointerEvent& event) override;
};

}  // namespace hp
