#pragma once
// Small pieces of the main menu: the card on the home panel that says what the next run rides,
// and tabs that light up with the screen they show.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace hp {
class Image;
class Text;
class Toggle;
}  // namespace hp

namespace hp::content::menu {

/// "DOM · WHIRLWIND · CITY": the rider, scooter and place of the next run.
class ChoiceSummary : public Component {
 public:
  Ref<Text> text;
  void update() override;
};

/// Each tab is lit while its screen is active.
class TabHighlight : public Component {
 public:
  struct Tab {
    Ref<Image> image;
    Ref<GameObject> screen;
  };
  std::vector<Tab> tabs;
  void update() override;
};

}  // namespace hp::content::menu
