/*
 * Looks elements up by searching the current world on each call, with nothing cached, so a changed
 * category or name counts at once. The show, hide and query calls go through find, which alone
 * decides which element a category and name mean, and then act on that element's object. Buttons
 * work the other way round: the event system calls their pointer handlers, which pass the object's
 * name on to subscribers. A simulated click enters through that same event system instead of
 * raising the events directly.
 */
#include "engine/ui/ui_kit.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event_system.h"

namespace hp {

const std::string& UiKitElement::effectiveName() const {
  return elementName.empty() ? gameObject().name() : elementName;
}

bool UiKitButton::acceptsPointer() const {
  // An object without a Selectable takes every press; with one, the answer is asked again at each
  // event and never kept.
  const Selectable* element = gameObject().getComponent<Selectable>();
  return !element || element->isInteractableNow();
}

void UiKitButton::onPointerDown(const PointerEvent&) {
  if (!acceptsPointer()) return;
  const std::string name = gameObject().name();  // handlers may rename or destroy the object
  pointerDown.raise(name);
}

void UiKitButton::onPointerUp(const PointerEvent&) {
  // Checked anew on release: a button disabled between press and release raises pointerDown
  // without pointerUp, so subscribers must not count on pairs.
  if (!acceptsPointer()) return;
  const std::string name = gameObject().name();
  pointerUp.raise(name);
}

// Passes the object itself, not its name, so a namesake elsewhere cannot take the click.
void UiKitButton::simulateClick() { gameObject().world().get<UiEventSystem>().click(gameObject()); }

namespace UiKit {

namespace {

std::string describe(std::string_view category, std::string_view element) {
  return "\"" + std::string(element) + "\" in category \"" + std::string(category) + "\"";
}

}  // namespace

UiKitElement* find(std::string_view category, std::string_view element) {
  // The true takes in inactive objects; without it show could not find what hide had switched off.
  // The first match wins, so of two elements with the same category and name only one is reached.
  for (UiKitElement* candidate : World::current().findObjectsOfType<UiKitElement>(true)) {
    if (candidate->category == category && candidate->effectiveName() == element) return candidate;
  }
  return nullptr;
}

bool setShown(std::string_view category, std::string_view element, bool shown) {
  UiKitElement* found = find(category, element);
  if (!found) {
    Debug::warning("UI kit: no element " + describe(category, element) + " to " + (shown ? "show" : "hide"));
    return false;
  }
  found->gameObject().setActive(shown);
  return true;
}

bool show(std::string_view category, std::string_view element) { return setShown(category, element, true); }
bool hide(std::string_view category, std::string_view element) { return setShown(category, element, false); }

bool showOnly(std::string_view category, std::string_view element) {
  // Looked up before anything is hidden, so an unknown name leaves the category as it was.
  UiKitElement* chosen = find(category, element);
  if (!chosen) {
    Debug::warning("UI kit: no element " + describe(category, element) + " to show");
    return false;
  }
  for (UiKitElement* other : World::current().findObjectsOfType<UiKitElement>(true)) {
    // Compares pointers, not names: a second element with the chosen one's name is hidden too.
    if (other != chosen && other->category == category) other->gameObject().setActive(false);
  }
  chosen->gameObject().setActive(true);
  return true;
}

bool isShown(std::string_view category, std::string_view element) {
  const UiKitElement* found = find(category, element);
  // Asks about the whole hierarchy: an element that show has activated under an inactive parent
  // still counts as not shown.
  return found && found->gameObject().activeInHierarchy();
}

bool simulateClick(std::string_view objectName) {
  if (World::current().get<UiEventSystem>().click(objectName)) return true;
  Debug::error("UI kit: no active object named \"" + std::string(objectName) + "\" to click");
  return false;
}

}  // namespace UiKit

}  // namespace hp
