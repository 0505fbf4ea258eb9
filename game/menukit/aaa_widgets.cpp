/*
 * Connects small UI components to the menu kit. Buttons and labels are looked up on the
 * component's own object in start, so they have to sit there. The two test buttons subscribe
 * OnPressed to the click and call AAAMenu with the values set on them, while the balance label
 * polls AAAMenuManager every frame instead of waiting for a change event.
 */
#include "game/menukit/aaa_widgets.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/menukit/aaa_menu.h"
#include "game/menukit/aaa_menu_manager.h"

namespace QuorvelStudio {

void AAAButton::start() { thisButton = gameObject().getComponent<hp::Button>(); }

void AAAButtonBuy::ButtonClicked() { hp::Debug::log("Button clicked"); }

void AAAButtonTestCoins::start() {
  button = gameObject().getComponent<hp::Button>();
  if (button) button->onClick.subscribe([this] { OnPressed(); }, this);
}

void AAAButtonTestCoins::OnPressed() {
  if (removeCoins) {
    AAAMenu::RemoveCurrency(coinsToAddOrRemove);
  } else {
    AAAMenu::AddCurrency(coinsToAddOrRemove);
  }
}

void AAAButtonTestSelected::start() {
  button = gameObject().getComponent<hp::Button>();
  if (button) button->onClick.subscribe([this] { OnPressed(); }, this);
}

void AAAButtonTestSelected::OnPressed() { itemSelected = AAAMenu::GetNameOfSelectedMenuScreenItem(itemToCheck); }

void AAACurrency::start() { currencyText = gameObject().getComponent<hp::Text>(); }

void AAACurrency::update() {
  const AAAMenuManager* manager = AAAMenuManager::instance.get();
  if (!currencyText || !manager) {
    // warned_ is never cleared, so a missing text or manager is logged once per component and not
    // every frame.
    if (!warned_) {
      warned_ = true;
      // When both are missing, the message names the text.
      hp::Debug::warning(gameObject().name() + (currencyText ? ": no menu manager to read the balance from"
                                                             : ": add a UI text to show the balance on"));
    }
    return;
  }
  const std::string shown = std::to_string(manager->currencyValue);
  // Writing only on a difference avoids setting the same text again each frame.
  if (currencyText->text() != shown) currencyText->setText(shown);
}

void AAAIconModel::awake() { thisTransform = &transform(); }

void AAAIconModel::start() {
  // A model built of parts carries its meshes on its children.
  if (!gameObject().getComponentInChildren<hp::MeshRenderer>(true)) {
    hp::Debug::error(gameObject().name() + " has no mesh renderer: is it a 3D model with a mesh?");
  }
}

}  // namespace QuorvelStudio
