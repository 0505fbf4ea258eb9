/*
 * Routes the pointer to UI objects and carries out presses, releases and clicks asked for by
 * object name. In the Input phase processPointer finds the topmost graphic under the pointer,
 * resolves it to the nearest enclosing control and keeps in pressed_ what went down; the release
 * goes to that object and is a click only if the pointer is still over it. Named commands share
 * pressed_ and dispatch with the mouse, but act at the object's centre and do not press or click
 * an object that is blocked or covered.
 */
#include "engine/ui/ui_event_system.h"

#include <string>
#include <vector>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/pointer_event.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_draw_list.h"
#include "engine/ui/ui_kit.h"

namespace hp {

namespace {

// These wrappers give the three handlers one signature, so dispatch can take any of them as a
// function pointer.
void callDown(Component& c, const PointerEvent& e) { c.onPointerDown(e); }
void callUp(Component& c, const PointerEvent& e) { c.onPointerUp(e); }
void callClick(Component& c, const PointerEvent& e) { c.onPointerClick(e); }

bool isWithin(const Transform& t, const Transform& ancestor) {
  for (const Transform* at = &t; at; at = at->parent()) {
    if (at == &ancestor) return true;
  }
  return false;
}

}  // namespace

UiEventSystem::UiEventSystem(World& world) : world_(world) {
  // Created first, the input system runs its Input phase before ours: the pointer we read is
  // this frame's.
  world_.get<InputSystem>().setUiCommandHandler([this](const UiCommand& command) { return handleCommand(command); });
}

UiEventSystem::~UiEventSystem() {
  // The handler captures this, so it must not outlive the event system. The input system may
  // already be gone by now, hence find and the null check.
  if (auto* input = world_.find<InputSystem>()) input->clearUiCommandHandler();
}

void UiEventSystem::onPhase(FramePhase phase) {
  if (phase == FramePhase::Input) {
    processPointer();
  } else if (phase == FramePhase::BeforeGui) {
    for (Selectable* selectable : world_.findObjectsOfType<Selectable>()) selectable->applyStateTint();
  }
}

Vec2 UiEventSystem::toUiSpace(Vec2 inputPixels, int screenHeight) {
  // Input counts y up from the bottom and the UI down from the top: on a screen 1080 high, an
  // input y of 1000 becomes 80.
  return {inputPixels.x, float(screenHeight) - inputPixels.y};
}

Graphic* UiEventSystem::hitTest(Vec2 point) const {
  Graphic* top = nullptr;
  walkUi(
      world_,
      [&](const UiWalkEntry& entry) {
        // Entries come in draw order, so the last one containing the point is the topmost.
        if (entry.rect.contains(point)) top = entry.graphic;
      },
      UiWalkScope::PointerTargets);
  return top;
}

GameObject* UiEventSystem::receiverOf(Graphic& hit) {
  for (Transform* t = &hit.transform(); t; t = t->parent()) {
    const GameObject& object = t->gameObject();
    // A press on a button's label hits the label's graphic, and climbing from there finds the
    // button. Without a control above, the graphic's own object receives the event.
    if (object.getComponent<Selectable>() || object.getComponent<UiKitButton>()) return &t->gameObject();
  }
  return &hit.gameObject();
}

GameObject* UiEventSystem::coverOf(GameObject& object) const {
  const Vec2 centre = computeUiLayout(object).rect.center();
  const Transform& own = object.transform();
  bool objectDrawn = false;
  Graphic* top = nullptr;
  bool topOverObject = false;
  // Walks everything, not just pointer targets: the object's own graphics may take no pointer, yet
  // they mark the place in the draw order after which others lie over it.
  walkUi(world_, [&](const UiWalkEntry& entry) {
    // Read before this entry can set the flag, so the object's first graphic does not count as
    // lying over the object.
    const bool drawnBefore = objectDrawn;
    if (isWithin(entry.graphic->transform(), own)) objectDrawn = true;
    if (!entry.graphic->raycastTarget || !entry.group.blocksRaycasts || !entry.group.interactable) return;
    if (!entry.rect.contains(centre)) return;
    top = entry.graphic;
    // Overwritten by each later match, so in the end it tells of the topmost graphic alone.
    topOverObject = drawnBefore;
  });
  // Something beneath the object, or an object that draws nothing, is not covered: what the
  // object does with a press of its own (a locked button ignoring it) stays its business.
  if (!top || !topOverObject) return nullptr;
  GameObject* receiver = receiverOf(*top);
  // A receiver inside the object or around it belongs to the same branch, such as a button's own
  // label, and does not cover it.
  if (isWithin(receiver->transform(), own) || isWithin(own, receiver->transform())) return nullptr;
  return receiver;
}

std::string UiEventSystem::blockerOf(GameObject& object) const {
  // A blocker named by the input system comes first and applies whatever lies at the object's
  // place.
  if (std::string held = world_.get<InputSystem>().pointerBlocker(); !held.empty()) return held;
  if (const GameObject* cover = coverOf(object)) return "\"" + cover->name() + "\"";
  return {};
}

void UiEventSystem::sayRefused(std::string_view what, const GameObject& object, const std::string& blocker) {
  Debug::warning("UI: " + std::string(what) + " \"" + object.name() + "\" refused: " + blocker + " lies over it");
}

void UiEventSystem::processPointer() {
  InputSystem& input = world_.get<InputSystem>();
  pointer_ = toUiSpace(input.mousePosition(), world_.screen().height);
  Graphic* hit = hitTest(pointer_);
  input.setPointerOverUI(hit != nullptr);
  GameObject* target = hit ? receiverOf(*hit) : nullptr;
  hovered_ = target;

  if (input.getMouseButtonDown(0)) {
    // Set even when nothing was hit, so a press on empty space forgets an earlier object and the
    // next release does not reach it.
    pressed_ = target;
    if (target) {
      dispatch(*target, callDown, eventAt(*target, pointer_, target));
      input.reportUiCommand({UiCommand::Kind::PointerDown, target->name()});
    }
  } else if (input.getMouseButton(0)) {
    if (GameObject* pressed = pressed_.get()) {
      // Goes by the pressed object, not the hovered one, so a slider keeps following a pointer
      // that has left its rectangle.
      auto* slider = pressed->getComponent<Slider>();
      if (slider && slider->draggable && slider->isInteractableNow()) slider->dragTo(pointer_);
    }
  }

  if (input.getMouseButtonUp(0)) {
    // Copied and cleared before any handler runs, so a press started from within a handler is not
    // wiped afterwards.
    const Ref<GameObject> pressed = pressed_;
    pressed_.reset();
    if (pressed && pressed->activeInHierarchy()) {
      // Copied because the release handler may destroy the object before the command is reported.
      const std::string name = pressed->name();
      dispatch(*pressed, callUp, eventAt(*pressed, pointer_, pressed.get()));
      input.reportUiCommand({UiCommand::Kind::PointerUp, name});
      // Released over the object it went down on: a click. Handlers of the release may have
      // switched the object off; then there is nothing left to click.
      if (pressed && pressed.get() == target && pressed->activeInHierarchy()) {
        dispatch(*pressed, callClick, eventAt(*pressed, pointer_, pressed.get()));
      }
    }
  }
}

PointerEvent UiEventSystem::eventAt(GameObject&, Vec2 position, GameObject* pressed) const {
  PointerEvent event;
  event.position = position;
  event.button = 0;
  event.pressedObject = pressed;
  return event;
}

void UiEventSystem::dispatch(GameObject& object, void (*call)(Component&, const PointerEvent&),
                             const PointerEvent& event) {
  // Plain components first, then the element itself, so a listener sees the state from before
  // the element acts on the event. Held as Refs: a handler may destroy anything.
  std::vector<Ref<Component>> order;
  std::vector<Ref<Component>> elements;
  for (Component* c : object.getComponents<Component>()) {
    (dynamic_cast<Selectable*>(c) ? elements : order).emplace_back(c);
  }
  order.insert(order.end(), elements.begin(), elements.end());
  const Ref<GameObject> keep = &object;
  for (const Ref<Component>& c : order) {
    // Checked again before each component: a handler that destroys or hides the object ends the
    // round for the remaining ones.
    if (!keep || !keep->activeInHierarchy()) return;
    if (Component* component = c.get(); component && component->isActiveAndEnabled()) call(*component, event);
  }
}

void UiEventSystem::pointerDown(GameObject& object) {
  pressed_ = &object;
  const Vec2 centre = computeUiLayout(object).rect.center();
  dispatch(object, callDown, eventAt(object, centre, &object));
}

void UiEventSystem::pointerUp(GameObject& object) { release(object, true); }

void UiEventSystem::release(GameObject& object, bool mayClick) {
  // Remembered before the reset. A release without a matching press still calls onPointerUp, but
  // with no pressed object and without a click.
  const bool wasPressed = pressed_.get() == &object;
  if (wasPressed) pressed_.reset();
  const Ref<GameObject> keep = &object;
  const Vec2 centre = computeUiLayout(object).rect.center();
  dispatch(object, callUp, eventAt(object, centre, wasPressed ? &object : nullptr));
  if (mayClick && wasPressed && keep && keep->activeInHierarchy())
    dispatch(*keep, callClick, eventAt(*keep, centre, keep.get()));
}

void UiEventSystem::click(GameObject& object) {
  const Ref<GameObject> keep = &object;
  pointerDown(object);
  // The press handler may have destroyed or hidden the object, in which case no release or click
  // follows.
  if (keep && keep->activeInHierarchy()) pointerUp(*keep);
}

GameObject* UiEventSystem::findByName(std::string_view name) const {
  GameObject* first = nullptr;
  for (Scene* scene : world_.loadedScenes()) {
    for (const auto& object : scene->objects()) {
      if (!object->activeInHierarchy() || object->destroyPending() || object->name() != name) continue;
      // A control of that name wins at once, even when a plain object of the same name was found
      // earlier; the first plain one is only the fallback.
      if (object->getComponent<Selectable>() || object->getComponent<UiKitButton>()) return object.get();
      if (!first) first = object.get();
    }
  }
  return first;
}

bool UiEventSystem::pointerDown(std::string_view objectName) {
  GameObject* object = findByName(objectName);
  if (!object) return false;
  if (const std::string blocker = blockerOf(*object); !blocker.empty()) {
    sayRefused("press of", *object, blocker);
  } else {
    pointerDown(*object);
  }
  // A refused press still returns true: false means that no active object has the name.
  return true;
}

bool UiEventSystem::pointerUp(std::string_view objectName) {
  GameObject* object = findByName(objectName);
  if (!object) return false;
  // A press held when the cover came up is still let go of, or the object would stay held.
  const std::string blocker = blockerOf(*object);
  // Warns only where a click is lost; an object that was not pressed would not have been clicked
  // anyway.
  if (!blocker.empty() && pressed_.get() == object) sayRefused("click on", *object, blocker);
  // The blocker was looked up before this call, as handlers of the release may change what lies
  // over the object.
  release(*object, blocker.empty());
  return true;
}

bool UiEventSystem::click(std::string_view objectName) {
  GameObject* object = findByName(objectName);
  if (!object) return false;
  if (const std::string blocker = blockerOf(*object); !blocker.empty()) {
    sayRefused("click on", *object, blocker);
  } else {
    click(*object);
  }
  return true;
}

bool UiEventSystem::handleCommand(const UiCommand& command) {
  switch (command.kind) {
    case UiCommand::Kind::PointerDown: return pointerDown(command.objectName);
    case UiCommand::Kind::PointerUp: return pointerUp(command.objectName);
    case UiCommand::Kind::Click: return click(command.objectName);
  }
  return false;
}

}  // namespace hp
