#pragma once
// The UI kit: named elements grouped by category that code shows and hides by name, and buttons
// that announce their object's name when pressed and released.
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace hp {

/// Marks an object as a named element of a category, e.g. category "Win", element "WinMenu".
class UiKitElement : public Component {
 public:
  UiKitElement() = default;
  UiKitElement(std::string category, std::string elementName)
      : category(std::move(category)), elementName(std::move(elementName)) {}

  std::string category;
  /// Empty: the object's own name.
  std::string elementName;

  const std::string& effectiveName() const;
};

/// A UI-kit button: pointer down and up on its object reach the subscribers with the object's
/// name, while the button there (if any) is interactable.
class UiKitButton : public Component {
 public:
  Event<const std::string&> pointerDown;
  Event<const std::string&> pointerUp;

  /// A whole click through the event system, as a tap on it would make.
  void simulateClick();

  void onPointerDown(const PointerEvent& event) override;
  void onPointerUp(const PointerEvent& event) override;

 private:
  bool acceptsPointer() const;
};

namespace UiKit {
/// Activates (or deactivates) the element of that category and name, inactive ones included.
/// False, with a warning, when no such element exists.
bool show(std::string_view category, std::string_view element);
bool hide(std::string_view category, std::string_view element);
bool setShown(std::string_view category, std::string_view element, bool shown);
/// Shows one element of the category and hides the others.
bool showOnly(std::string_view category, std::string_view element);
bool isShown(std::string_view category, std::string_view element);
UiKitElement* find(std::string_view category, std::string_view element);
/// A whole click on the active object of that name. False, with an error line, when none exists.
bool simulateClick(std::string_view objectName);
}  // namespace UiKit

}  // namespace hp
