#pragma once
// Routes the pointer to the UI. Every frame (FramePhase::Input, after the input system) it finds
// the topmost element under the pointer, tells Input whether the pointer is over the UI, and
// sends pointer down, up and click to the components of the element hit. It also carries out
// replayed and simulated presses of named objects, which, like a real tap, cannot reach an object
// that something else covers (a modal dialog's backdrop, the ad screen).
//
// On one object the plain components hear each pointer event before the Button, Toggle or Slider
// there acts on it, so a component can read a toggle's value from before a click flips it.
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/pointer_event.h"
#include "engine/core/system.h"
#include "engine/input/ui_command.h"

namespace hp {

class GameObject;
class Component;
class Graphic;
class World;

class UiEventSystem : public System {
 public:
  explicit UiEventSystem(World& world);
  ~UiEventSystem() override;

  void onPhase(FramePhase phase) override;

  /// The topmost graphic under `point` (UI pixels) that takes the pointer: enabled, a raycast
  /// target, and under no CanvasGroup that is non-interactable or lets raycasts through.
  Graphic* hitTest(Vec2 point) const;
  /// The object that receives the pointer for a hit: the nearest Button, Toggle, Slider or
  /// UI-kit button at or above the graphic (a tap on a button's label presses the button),
  /// otherwise the graphic's own object.
  static GameObject* receiverOf(Graphic& hit);
  /// What a tap on the middle of `object` would reach instead of it: the receiver of a graphic
  /// drawn over the object that takes the pointer there and is neither inside the object nor
  /// one of its parents. Null when nothing covers it.
  GameObject* coverOf(GameObject& object) const;

  /// A press, a release, or a whole click (press, release and click) on an object, as if the
  /// pointer did it over its centre. A release on the object last pressed clicks it, as a real
  /// tap does.
  void pointerDown(GameObject& object);
  void pointerUp(GameObject& object);
  void click(GameObject& object);
  /// The same by object name (active objects in loaded scenes; one carrying a Button, Toggle,
  /// Slider or UI-kit button first). False when there is none; callers log it. A press or click
  /// on an object that is covered (coverOf) is refused with a warning; a release there lets go of
  /// the press without clicking, as a finger lifted off the cover would.
  bool pointerDown(std::string_view objectName);
  bool pointerUp(std::string_view objectName);
  bool click(std::string_view objectName);
  bool handleCommand(const UiCommand& command);

  /// Under the pointer this frame (receiver of the topmost hit), and holding the press.
  GameObject* hoveredObject() const { return hovered_.get(); }
  GameObject* pressedObject() const { return pressed_.get(); }
  /// Pointer position this frame in UI pixels (origin top-left).
  Vec2 pointerPosition() const { return pointer_; }

  /// The pointer position of the input system (origin bottom-left) in UI pixels.
  static Vec2 toUiSpace(Vec2 inputPixels, int screenHeight);

 private:
  void processPointer();
  void dispatch(GameObject& object, void (*call)(Component&, const PointerEvent&), const PointerEvent& event);
  PointerEvent eventAt(GameObject& object, Vec2 position, GameObject* pressed) const;
  GameObject* findByName(std::string_view name) const;
  /// What keeps a tap from the object: a dialog that holds the pointer, or what coverOf finds,
  /// as a log line names it; empty when a tap would reach it.
  std::string blockerOf(GameObject& object) const;
  static void sayRefused(std::string_view what, const GameObject& object, const std::string& blocker);
  void release(GameObject& object, bool mayClick);

  World& world_;
  Ref<GameObject> hovered_;
  Ref<GameObject> pressed_;
  Vec2 pointer_{0, 0};
};

}  // namespace hp
