/*
 * Connects a row's buy button to the shared menu manager: a press plays the button sound and opens
 * the modal for the bound item. Each frame the row compares its slider with the slider's maximum
 * to decide whether the button should go. Until thisItem is filled, neither step does anything.
 */
#include "game/menukit/aaa_menu_screen_attribute_item.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/menukit/aaa_menu_manager.h"

namespace QuorvelStudio {

void AAAMenuScreenAttributeItem::start() {
  if (!buyUIButton) {
    hp::Debug::warning("The attribute row " + gameObject().name() + " needs a buy button connected to buyUIButton");
    return;
  }
  buyUIButton->onClick.subscribe([this] { OnBuyPressed(); }, this);
}

void AAAMenuScreenAttributeItem::update() {
  if (!thisItem || !valueUISlider || !buyUIButton) return;
  // Only hides the button; nothing in this class shows it again.
  if (valueUISlider->value() >= valueUISlider->maxValue() && buyUIButton->gameObject().activeSelf()) {
    buyUIButton->gameObject().setActive(false);
  }
}

void AAAMenuScreenAttributeItem::OnBuyPressed() {
  hp::Debug::log("But clicked " + (titleUIText ? titleUIText->text() : gameObject().name()));
  AAAMenuManager* manager = AAAMenuManager::instance.get();
  if (!manager || !thisItem) return;
  manager->PlaySoundButtonPress();
  manager->ShowModal(*thisItem, true);
}

}  // namespace QuorvelStudio
