#pragma once
// One menu screen in the menu's layout: the item's model stands left of the middle between the
// paging arrows, its card on the right holds name, text, price, the action button and the
// attribute rows.
#include <string>
#include <vector>

#include "game/menukit/aaa_menu_screen_item.h"

namespace hp {
class Button;
class Scene;
class Transform;
}  // namespace hp

namespace QuorvelStudio {
class AAAMenuScreen;
}

namespace hp::content::menu {

struct ScreenSpec {
  /// The menu's name: "Players", "Scooters", "Tricks" or "Places".
  std::string name;
  std::vector<QuorvelStudio::AAAMenuScreenItem> items;
  std::vector<QuorvelStudio::AAAMenuScreenAttribute> attributes;
  bool selectable = true;
  bool selectOnShow = false;
  /// Shown for unlocked items only (the Places screen's PLAY).
  Button* loadSceneButton = nullptr;
  bool active = true;
};

/// Builds the screen under `panel`; its paging buttons are "ButtonPrev" and "ButtonNext", its
/// action button "BuySelectButton".
QuorvelStudio::AAAMenuScreen& buildMenuScreen(Scene& scene, Transform& panel, ScreenSpec spec);

}  // namespace hp::content::menu
