#pragma once
// What the menu screens offer, assembled from the rosters, the trick catalogue and the economy
// table: each screen's items with their names, texts, prices and models, and the attribute rows.
#include <string>
#include <vector>

#include "game/menukit/aaa_menu_screen_item.h"
#include "game/ride/trick.h"

namespace hp::content {

/// One unlockable trick as the Tricks screen shows it.
struct MenuTrick {
  Trick trick;
  /// The unlock key the unlock manager reads ("AAA_" + name), also the item's name.
  std::string unlockName;
  /// How it is done on a keyboard and on a touch screen.
  std::string keys;
  std::string touch;
};

/// The seven unlockable tricks, cheapest first.
const std::vector<MenuTrick>& menuTricks();

std::vector<QuorvelStudio::AAAMenuScreenItem> riderItems();
std::vector<QuorvelStudio::AAAMenuScreenItem> scooterItems();
std::vector<QuorvelStudio::AAAMenuScreenItem> trickItems();
std::vector<QuorvelStudio::AAAMenuScreenItem> placeItems();
std::vector<QuorvelStudio::AAAMenuScreenAttribute> riderAttributes();
std::vector<QuorvelStudio::AAAMenuScreenAttribute> scooterAttributes();

/// Stores the flip and spin speeds each scooter starts with, where none are stored yet (the
/// first launch knows only the first scooter's).
void seedScooterAttributes();

}  // namespace hp::content
