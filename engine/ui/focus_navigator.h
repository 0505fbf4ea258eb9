#pragma once
// Moving through any panel without a pointer. Every Button, Toggle and Slider that the pointer
// could press right now (interactable, on screen, not covered by something that takes the
// pointer first, such as a dimmed layer under a dialog) can take the focus; the navigation
// actions (engine/input/navigation.h: arrows, Enter and Escape, a pad's d-pad, stick, south and
// east) move it to the nearest element in that direction, press it, nudge a slider, or press the
// panel's back button. Press with nothing focused yet presses the panel's first element (its
// default: `focusFirst`, or the top-left one). Panels need nothing of their own for this; an element that keys must not
// reach (the pause button over a run, whose key is the pause action) is marked not navigable.
//
// The focus shows (a ring the renderer draws, and the element's highlighted tint) once the
// player navigates, and hides again when the pointer moves or clicks.
#include <functional>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/system.h"
#include "engine/input/navigation.h"
#include "engine/ui/rect.h"

namespace hp {

class GameObject;
class Selectable;
class World;

class FocusNavigator : public System {
 public:
  explicit FocusNavigator(World& world);

  void onPhase(FramePhase phase) override;

  /// The focused element's object, or null.
  GameObject* focused() const;
  /// Whether the focus is shown (the player is navigating and something is focused).
  bool showing() const { return navigating_ && focused() != nullptr; }
  /// The focused element's rectangle on screen, in UI pixels.
  Rect focusRect() const;

  /// Focuses an element (null clears), as if the player had moved there.
  void focus(GameObject* object);
  /// While suspended the navigation actions do nothing here (a control waiting for a key to bind
  /// takes them itself).
  void setSuspended(bool suspended) { suspended_ = suspended; }
  bool suspended() const { return suspended_; }
  /// Something that takes the keys itself while it is up (a dialog drawn over everything, a
  /// screen with keys of its own); `removeBlocker` with the returned id when it goes.
  int addBlocker(std::function<bool()> blocked);
  void removeBlocker(int id);
  /// The navigation moved or pressed something this frame (a screen with keys of its own leaves
  /// such a frame alone).
  bool actedThisFrame() const { return acted_; }

  /// Every element the focus can reach now, in reading order (top to bottom, left to right).
  std::vector<Selectable*> candidates() const;
  /// The element the focus moves to from `from` in a direction (Up, Down, Left, Right); when
  /// nothing lies that way it wraps round to the far side.
  Selectable* neighbour(const Selectable& from, NavCommand direction, const std::vector<Selectable*>& among) const;

  /// Raised when back is pressed and the panel has no back button.
  Event<> backUnhandled;

 private:
  bool blocked() const;
  bool reachable(const Selectable& selectable) const;
  void firstFocus(const std::vector<Selectable*>& among);
  void press(Selectable& selectable);
  bool nudgeSlider(Selectable& selectable, NavCommand direction);

  World& world_;
  Ref<GameObject> focused_;
  bool navigating_ = false;
  bool suspended_ = false;
  Vec2 lastPointer_{0, 0};
  std::vector<std::pair<int, std::function<bool()>>> blockers_;
  int nextBlocker_ = 1;
  bool acted_ = false;
};

}  // namespace hp
