/*
 * Runs a small state machine around inBuyMode. Each frame update() rereads the shown model's lock
 * and sets the locked panel and the caption from it, while ButtonClicked() routes presses by name
 * to open the buy panel, confirm, purchase or leave buy mode. The mode is copied to the carousel's
 * pagingLocked, so paging cannot swap the model between opening the panel and paying. Panels with
 * a fade close in two steps: closePanel() starts the fade and update() deactivates them later.
 */
#include "game/frontend/menu_button_controller.h"

#include "engine/core/debug.h"
#include "engine/core/world.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/effects/xp_fade.h"
#include "game/frontend/xp_menu_world_manager.h"
#include "game/menukit/aaa_menu.h"
#include "game/persistence/xp_settings.h"
#include "game/ride/item_stats.h"

namespace hp {

void MenuButtonController::awake() {
  if (!menuScript) {
    if (GameObject* found = gameObject().world().findObject("Menu_Manager", true)) {
      menuScript = found->getComponent<MenuScript>();
    }
  }
  if (!xpMenuWorldManager) {
    if (GameObject* found = gameObject().world().findObject("XPMenuWorldManager", true)) {
      xpMenuWorldManager = found->getComponent<XPMenuWorldManager>();
    }
  }
  if (!mainButton) mainButton = gameObject().getComponent<Button>();
}

Stats* MenuButtonController::shownStats() const {
  const MenuScript* carousel = menuScript.get();
  // Without a carousel, a model on show or a Stats on it the result is null, so callers must check
  // it.
  GameObject* model = carousel ? carousel->currentCar.get() : nullptr;
  Stats* stats = model ? model->getComponent<Stats>() : nullptr;
  if (stats) stats->refreshLock();
  return stats;
}

void MenuButtonController::setCaption(const std::string& caption) {
  Button* button = mainButton.get();
  Text* label = button ? button->gameObject().getComponentInChildren<Text>(true) : nullptr;
  // Written only on a difference, because update() asks for the caption every frame.
  if (label && label->text() != caption) label->setText(caption);
}

void MenuButtonController::update() {
  if (Button* button = mainButton.get()) button->setInteractable(!inBuyMode);
  const Stats* stats = shownStats();
  // A model without Stats counts as unlocked: it gets the normal caption and can be confirmed.
  const bool locked = stats && stats->isLocked;
  if (GameObject* panel = panelLocked.get(); panel && panel->activeSelf() != locked) panel->setActive(locked);
  setCaption(locked ? std::string("Buy") : activeButtonText);
  lockPaging();
  // A panel faded out is put away once its fade ends, so its buttons are gone with it.
  for (Ref<GameObject>* closing : {&closingBuy_, &closingCancel_}) {
    GameObject* panel = closing->get();
    if (!panel) continue;
    const XPFade* fade = panel->getComponent<XPFade>();
    // Still fading: the reference is kept and the panel is looked at again next frame.
    if (fade && fade->isFading()) continue;
    panel->setActive(false);
    closing->reset();
  }
}

void MenuButtonController::lockPaging() {
  if (MenuScript* carousel = menuScript.get()) carousel->pagingLocked = inBuyMode;
}

void MenuButtonController::openPanel(const Ref<GameObject>& panel) {
  GameObject* object = panel.get();
  if (!object) return;
  // Reopening a panel during its fade-out cancels the pending close; otherwise update() would
  // deactivate the panel just opened.
  if (closingBuy_ == object) closingBuy_.reset();
  if (closingCancel_ == object) closingCancel_.reset();
  object->setActive(true);
  if (XPFade* fade = object->getComponent<XPFade>()) fade->DoFadeIn(1);
}

void MenuButtonController::closePanel(const Ref<GameObject>& panel) {
  GameObject* object = panel.get();
  // A panel already inactive gets no fade and is not queued for closing.
  if (!object || !object->activeSelf()) return;
  if (XPFade* fade = object->getComponent<XPFade>()) {
    fade->DoFadeOut(0);
    (panel == panelBuy ? closingBuy_ : closingCancel_) = object;
  } else {
    object->setActive(false);
  }
}

void MenuButtonController::ButtonClicked(GameObject& g) {
  const std::string& name = g.name();
  Debug::log("Carousel button " + name + " pressed");
  if (name == mainButtonName) {
    mainPressed();
  } else if (name == buyButtonName) {
    // After No the panel is still visible while it fades, but buy mode is already off, so a late
    // press on Buy purchases nothing.
    if (!inBuyMode) return;
    const bool bought = BuyItem();
    // The buy panel goes at once, without a fade, whatever the outcome. After a refusal the cancel
    // panel takes its place and buy mode stays on until it is left.
    if (GameObject* panel = panelBuy.get()) panel->setActive(false);
    if (bought) {
      inBuyMode = false;
    } else {
      openPanel(panelCancel);
    }
  } else if (name == noButtonName) {
    closePanel(panelBuy);
    inBuyMode = false;
  } else if (name == okButtonName) {
    closePanel(panelCancel);
    inBuyMode = false;
  } else {
    Debug::warning("MenuButtonController on " + gameObject().name() + ": no button named " + name);
  }
  // Passed on now rather than at the next update(), so the carousel follows the new mode within
  // the same frame.
  lockPaging();
}

void MenuButtonController::mainPressed() {
  if (inBuyMode) return;
  // Decided by the model's own state, not by last frame's caption.
  const Stats* stats = shownStats();
  if (stats && stats->isLocked) {
    openPanel(panelBuy);
    inBuyMode = true;
    return;
  }
  confirm();
}

void MenuButtonController::confirm() {
  const MenuScript* carousel = menuScript.get();
  const GameObject* model = carousel ? carousel->currentCar.get() : nullptr;
  if (!model) {
    Debug::warning("MenuButtonController on " + gameObject().name() + ": no model on show to choose");
    return;
  }
  // The choice the ride reads: the menu kit's, under the carousel's menu.
  if (!carousel->menuName.empty()) QuorvelStudio::AAAMenu::SetNameOfSelectedMenuItem(carousel->menuName, model->name());
  XPMenuWorldManager* world = xpMenuWorldManager.get();
  // Only the player kind also records the name in XPSettings. The items kind matches neither
  // branch, so it does not move the world menu on.
  if (menuType == MenuType::player) {
    XPSettings::currentBike = model->name();
    if (world) world->ButtonClickedWithName("ChoosePlayerOK");
  } else if (menuType == MenuType::course) {
    if (world) world->ButtonClickedWithName("ChooseLevelOK");
  }
}

bool MenuButtonController::BuyItem() {
  Stats* stats = shownStats();
  const MenuScript* carousel = menuScript.get();
  if (!stats || !carousel) {
    Debug::warning("MenuButtonController on " + gameObject().name() + ": the model on show has no price");
    return false;
  }
  QuorvelStudio::IBuyable item;
  item.name = stats->itemName;
  item.cost = stats->cost;
  // The menu kit decides the purchase; on a refusal the lock is unchanged and no celebration
  // starts.
  if (!QuorvelStudio::AAAMenu::BuyItem(item, carousel->menuName)) return false;
  stats->isLocked = false;
  if (auto* animation = stats->gameObject().getComponent<TweenAnimation>()) animation->restart();
  startRoutine(PlayEffect());
  return true;
}

Routine MenuButtonController::PlayEffect() {
  if (GameObject* shown = effects.get()) shown->setActive(true);
  co_await wait(kCelebrationSeconds);
  // The reference is resolved again after the wait, so no raw pointer is held across the
  // suspension.
  if (GameObject* shown = effects.get()) shown->setActive(false);
}

}  // namespace hp
