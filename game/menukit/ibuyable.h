#pragma once
// Anything the menu kit sells: a menu item (bought once) or one step of an item's attribute.
#include <cstdint>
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
};

}  // namespace QuorvelStudio
