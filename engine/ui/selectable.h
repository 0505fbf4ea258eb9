#pragma once
// Base of the UI elements the player operates (Button, Toggle, Slider): interactable, and the
// colours of the visual states it tints its target graphic with.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace hp {

class Graphic;

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

struct StateColors {
  Color normal = Color::white();
  Color highlighted{0.96f, 0.96f, 0.96f, 1.0f};
  Color pressed{0.78f, 0.78f, 0.78f, 1.0f};
  Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
  Color forState(SelectionState state) const;
};

class Selectable : public Component {
 public:
  StateColors colors;
  /// The graphic tinted by the state; defaults to the first graphic on the same object.
  Ref<Graphic> targetGraphic;

  // Keyboard and pad navigation (FocusNavigator).
  /// Keys and pads can move the focus here; off for controls with keys of their own (the pause
  /// button over a run) and the touch trick buttons.
  bool navigable = true;
  /// Takes the focus first when a panel comes up, instead of its top-left element.
  bool focusFirst = false;
  /// Pressed by the back action (Escape, a pad's east button): the panel's close or back button.
  bool cancelsPanel = false;

  bool interactable() const { return interactable_; }
  void setInteractable(bool interactable) { interactable_ = interactable; }
  /// Interactable, active and enabled, and no CanvasGroup above forbids it.
  bool isInteractableNow() const;

  /// The state the event system's pointer puts it in this frame.
  SelectionState state() const;
  /// Tints the target graphic for the current state (the event system calls this every frame).
  void applyStateTint();

  /// The graphic the state tints: targetGraphic, or the first graphic on the same object.
  Graphic* tintTarget() const;

  void onDisable() override;

 private:
  bool interactable_ = true;
};

}  // namespace hp
