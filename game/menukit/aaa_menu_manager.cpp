/*
 * Registers a single live manager, refreshes its in-memory balance every frame and lets only one
 * dialog be open at a time. ShowModal builds a buy dialog from the template, hands it a copy of
 * the item and registers it. From then on openDialog() finds it and refuses further dialogs until
 * that object is destroyed or waiting to be.
 */
#include "game/menukit/aaa_menu_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "game/menukit/aaa_menu.h"
#include "game/menukit/aaa_menu_screen.h"
#include "game/menukit/aaa_modal_buy.h"
#include "game/persistence/coin_balance.h"
#include "game/persistence/preference_keys.h"

namespace QuorvelStudio {

void AAAMenuManager::awake() {
  if (instance && instance.get() != this) {
    hp::Debug::log("AAAMenuManager: another manager is live; removing " + gameObject().name());
    hp::destroy(gameObject());
    return;
  }
  instance = this;
  LoadBalance();
}

void AAAMenuManager::update() { LoadBalance(); }

void AAAMenuManager::LoadBalance() {
  // The test is whether a balance exists, not its size: a stored 0 shows as 0 and does not bring
  // the starting currency back.
  currencyValue = hp::hasStoredCoinBalance() ? hp::storedCoinBalance() : startingCurrency;
}

void AAAMenuManager::play(const std::shared_ptr<const hp::AudioClip>& clip) {
  auto* source = gameObject().getComponent<hp::AudioSource>();
  if (!source || !clip) return;
  source->clip = clip;
  source->play();
}

void AAAMenuManager::PlaySoundButtonPress() { play(buttonSound); }
void AAAMenuManager::PlaySoundBought() { play(buySound); }
void AAAMenuManager::PlaySoundCash() { play(cashSound); }

void AAAMenuManager::ShowThisMenu(hp::GameObject& menuToActivate) {
  PlaySoundButtonPress();
  for (const AAAMenuItem& menu : menus) {
    // The target is skipped because switching it off and on again would run its disable and enable
    // steps for nothing.
    if (hp::GameObject* screen = menu.menuScreen.get(); screen && screen != &menuToActivate) screen->setActive(false);
  }
  menuToActivate.setActive(true);
}

void AAAMenuManager::setOpenDialog(hp::GameObject& dialog) { openDialog_ = &dialog; }

hp::GameObject* AAAMenuManager::openDialog() const {
  hp::GameObject* dialog = openDialog_.get();
  // An object queued for destruction can still be reached through the reference, so it is counted
  // as closed already.
  return dialog && !dialog->destroyPending() ? dialog : nullptr;
}

AAAModalBuy* AAAMenuManager::ShowModal(const IBuyable& item, bool isAttribute, const AAAMenuScreen* opener) {
  PlaySoundButtonPress();
  if (hp::GameObject* open = openDialog()) {
    hp::Debug::log("A dialog is already open (" + open->name() + "); not opening another for " + item.name);
    return nullptr;
  }
  if (!modalBuyPrefab) {
    hp::Debug::error("AAAMenuManager: no buy dialog template to offer " + item.name + " with");
    return nullptr;
  }
  hp::GameObject& made = hp::instantiate(modalBuyPrefab, canvas ? &canvas->transform() : nullptr);
  auto* dialog = made.getComponent<AAAModalBuy>();
  if (!dialog) {
    hp::Debug::error("The buy dialog template " + made.name() + " carries no AAAModalBuy");
    hp::destroy(made);
    return nullptr;
  }
  dialog->itemToBuy = item.clone();
  dialog->isAttribute = isAttribute;
  // An empty name means the purchase chooses nothing.
  dialog->choiceMenu = opener && opener->isSelectable && !isAttribute ? opener->thisMenu.name : std::string();
  // Registered only after the component check, so a bad template does not block later dialogs.
  setOpenDialog(made);
  return dialog;
}

}  // namespace QuorvelStudio
