/*
 * Runs two dialogs, one that sells and one that only confirms. The buying dialog is a small state
 * machine: start picks BUY or NO_FUNDS from the balance, OnBuyPressed tries the purchase through
 * AAAMenu, and update redraws the parts for the current state each frame, then plays the effect
 * and closes after a purchase. itemToBuy has to be set before start runs, and closing_ stops
 * further work once the object is handed over for destruction.
 */
#include "game/menukit/aaa_modal_buy.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/effects/aaa_feedbacks.h"
#include "game/effects/xp_feedbacks_manager.h"
#include "game/menukit/aaa_menu.h"
#include "game/menukit/aaa_menu_manager.h"

namespace QuorvelStudio {

namespace {

void playButtonSound() {
  if (AAAMenuManager* manager = AAAMenuManager::instance.get()) manager->PlaySoundButtonPress();
}

void setShown(const hp::Component* part, bool shown) {
  if (part) part->gameObject().setActive(shown);
}

}  // namespace

void AAAModalBuy::start() {
  if (buyButton) {
    buySubscription_ = buyButton->onClick.subscribe([this] { OnBuyPressed(); }, this);
  } else {
    hp::Debug::warning("please attach buy button to AAAModalbuy script");
  }
  if (closeButton) {
    closeSubscription_ = closeButton->onClick.subscribe([this] { OnClosePressed(); }, this);
  } else {
    hp::Debug::warning("please attach close button to AAAModalbuy script");
  }
  if (!itemToBuy) {
    hp::Debug::error(gameObject().name() + " was opened with nothing to buy; closing it");
    // The buttons are already subscribed at this point; closing_ makes a buy press return before
    // it would dereference the null itemToBuy.
    closing_ = true;
    hp::destroy(gameObject());
    return;
  }
  const AAAMenuManager* manager = AAAMenuManager::instance.get();
  const std::int32_t balance = manager ? manager->currencyValue : 0;
  // A balance equal to the cost is enough: 50 against a cost of 50 gives BUY, 49 gives NO_FUNDS.
  // Without a manager the balance counts as 0.
  modalBuyState = balance < itemToBuy->cost ? ModalBuyState::NO_FUNDS : ModalBuyState::BUY;
  hp::Debug::log("item selcetd " + itemToBuy->name);
  hp::Debug::log("item selcetd cost" + std::to_string(itemToBuy->cost));
  showState();
}

void AAAModalBuy::showState() {
  const bool buying = modalBuyState == ModalBuyState::BUY;
  setShown(areYouSureTextLabel.get(), buying);
  setShown(notEnoughFundsTextLabel.get(), modalBuyState == ModalBuyState::NO_FUNDS);
  setShown(itemBoughtText.get(), modalBuyState == ModalBuyState::ITEM_BOUGHT);
  setShown(buyButton.get(), buying);
  // After a purchase the close button keeps whatever visibility it had, as update closes the
  // dialog itself.
  if (modalBuyState != ModalBuyState::ITEM_BOUGHT) setShown(closeButton.get(), true);
}

void AAAModalBuy::update() {
  if (closing_) return;
  showState();
  if (modalBuyState != ModalBuyState::ITEM_BOUGHT) return;
  if (itemToBuy->feedbackName.empty()) itemToBuy->feedbackName = "ItemImage";
  if (hp::XPFeedbacksManager* fx = hp::XPFeedbacksManager::instance.get()) {
    fx->PlayUpgradeFX(itemToBuy->feedbackName);
  } else {
    hp::Debug::warning("No feedbacks manager to play " + itemToBuy->feedbackName + " with");
  }
  // Sets closing_, so a further update returns early and the effect is not started again.
  OnClosePressed();
}

void AAAModalBuy::OnBuyPressed() {
  // One purchase per dialog: a second press (a double click, a key held down) buys nothing.
  if (pressed_ || closing_ || modalBuyState != ModalBuyState::BUY) return;
  pressed_ = true;
  playButtonSound();
  hp::Debug::log("Buy Pressed " + gameObject().name());
  if (feedbacks) feedbacks->PlayAll();
  const bool bought = isAttribute ? AAAMenu::BuyItemAttribute(*itemToBuy) : AAAMenu::BuyItem(*itemToBuy, choiceMenu);
  if (bought) {
    // The press only records the result; the next update shows it, plays the effect and closes.
    modalBuyState = ModalBuyState::ITEM_BOUGHT;
    return;
  }
  const AAAMenuManager* manager = AAAMenuManager::instance.get();
  // The balance is read afresh, since it may have changed after start chose the state.
  if (manager && manager->currencyValue >= itemToBuy->cost) {
    // Refused although affordable: owned already, or at its maximum. There is nothing to buy.
    hp::Debug::log(itemToBuy->name + " cannot be bought any more; closing the dialog");
    OnClosePressed();
    return;
  }
  modalBuyState = ModalBuyState::NO_FUNDS;
}

void AAAModalBuy::OnClosePressed() {
  if (closing_) return;
  closing_ = true;
  playButtonSound();
  hp::Debug::log("Close buy Pressed on " + gameObject().name());
  hp::destroy(gameObject());
}

void AAAPermissionModal::awake() {
  if (AAAMenuManager* manager = AAAMenuManager::instance.get()) manager->setOpenDialog(gameObject());
}

void AAAPermissionModal::start() {
  if (okButton) {
    okButton->onClick.subscribe([this] { OnOkPressed(); }, this);
  } else {
    hp::Debug::warning("please attach buy button to AAAPermissionModal script");
  }
  if (closeButton) {
    closeButton->onClick.subscribe([this] { OnClosePressed(); }, this);
  } else {
    hp::Debug::warning("please attach close button to AAAPermissionModal script");
  }
}

void AAAPermissionModal::OnOkPressed() {
  playButtonSound();
  // With a parentCaller, closing on OK is the opener's job, as its own handler may still need the
  // dialog.
  if (!parentCaller) hp::destroy(gameObject());
}

void AAAPermissionModal::OnClosePressed() {
  playButtonSound();
  hp::Debug::log("Close buy Pressed on " + gameObject().name());
  hp::destroy(gameObject());
}

}  // namespace QuorvelStudio
