#pragma once
// One attribute row of a menu screen: title, description, the price of one upgrade step, a
// slider between the attribute's starting value and its maximum, and a buy button that opens
// the buy dialog for one step. The screen rebinds the row to the item on show every frame.
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/menukit/aaa_menu_screen_item.h"

namespace hp {
class Button;
class Slider;
class Text;
}  // namespace hp

namespace QuorvelStudio {

class AAAMenuScreenAttributeItem : public hp::Component {
 public:
  /// Key (without the kit's header) of the value shown, e.g. "Players_Anna_balance".
  std::string prefID;
  /// The attribute as the screen last bound it, key included.
  std::optional<AAAMenuScreenAttribute> thisItem;
  hp::Ref<hp::Text> titleUIText;
  hp::Ref<hp::Text> descriptionUIText;
  hp::Ref<hp::Text> costUIText;
  hp::Ref<hp::Button> buyUIButton;
  hp::Ref<hp::Slider> valueUISlider;

  void OnBuyPressed();

  void start() override;
  void update() override;
};

}  // namespace QuorvelStudio
