#pragma once
// Anything the menu kit sells: a menu item (bought once) or one step of an item's attribute.
#include <cstdint>
#include <memory>
#include <string>

namespace QuorvelStudio {

class IBuyable {
 public:
  virtual ~IBuyable() = default;

  std::int32_t cost = 0;
  /// For a menu item also the root of its bought flag and attribute keys.
  std::string name = "ItemName";
  /// For an attribute: its key without the kit's header.
  std::string prefsName;
  float upgradeAmount = 0.0f;
  /// The feedback object played after a purchase.
  std::string feedbackName;

  /// A copy of the whole record, so a dialog keeps exactly what it was opened for while the
  /// screen goes on rebinding its own records every frame.
  virtual std::unique_ptr<IBuyable> clone() const { return std::make_unique<IBuyable>(*this); }
};

}  // namespace QuorvelStudio
