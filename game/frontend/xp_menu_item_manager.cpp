/*
 * Mirrors the selected item onto labels, sliders and upgrade buttons every frame, and sells
 * upgrades in two steps. BuyItemPressed records the kind and opens the popup without touching
 * coins; DoBuyFinalPressed uses up that offer and calls BuyItem, which pays through the menu kit
 * and passes the upgrade along as a callback. `offering_` ties the two steps together, and
 * selecting another item, closing the popups or disabling the shop withdraws it. start() must have
 * gathered the tagged buttons before UpdateInteractive can act on them.
 */
#include "game/frontend/xp_menu_item_manager.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/debug.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/gameflow/number_format.h"
#include "game/menukit/aaa_menu.h"
#include "game/menukit/aaa_menu_manager.h"
#include "game/stage/fire_fx_controller.h"

namespace hp {

namespace {

// Null for a null target as well as for one with no such child, so callers need a single check.
FireFXController* fireOf(const Component* target) {
  return target ? target->gameObject().getComponentInChildren<FireFXController>(true) : nullptr;
}

// showItem calls this every frame, so the text is written only when it differs.
void setText(const Ref<Text>& text, const std::string& value) {
  if (Text* t = text.get(); t && t->text() != value) t->setText(value);
}

/// Fades a UI group's alpha; a fade already running on it stops first. `then` runs at the end.
void fadeGroup(CanvasGroup& group, float alpha, std::function<void()> then = nullptr) {
  // Two fades on one group would write its alpha against each other, and a fade-out left alive
  // could still hide a popup that has just been shown again.
  Tweens::kill(group);
  CanvasGroup* target = &group;
  TweenHandle tween = Tweens::to(
      group, [target] { return target->alpha; }, [target](float a) { target->alpha = a; }, alpha,
      XPMenuItemManager::kFadeSeconds);
  if (then) tween.onComplete(std::move(then));
}

// The popup stays active until its fade has ended, or it would vanish at once. One that is already
// inactive is left alone.
void fadeOutAndHide(const Ref<CanvasGroup>& popup) {
  CanvasGroup* group = popup.get();
  if (!group || !group->gameObject().activeSelf()) return;
  // At alpha 0 there is nothing to fade, so the popup is switched off without a tween.
  if (!(group->alpha > 0.0f)) {
    group->gameObject().setActive(false);
    return;
  }
  // The callback runs after the fade, so it holds a Ref and looks the group up again; a popup gone
  // by then is skipped.
  Ref<CanvasGroup> hidden = popup;
  fadeGroup(*group, 0.0f, [hidden] {
    if (CanvasGroup* g = hidden.get()) g->gameObject().setActive(false);
  });
}

// With `fromNothing` the fade plays in full from 0. Without it the fade goes on from the present
// alpha: a popup caught at 0.4 on its way out climbs back from 0.4 with no flicker.
void showAndFadeIn(const Ref<CanvasGroup>& popup, bool fromNothing) {
  CanvasGroup* group = popup.get();
  if (!group) return;
  group->gameObject().setActive(true);
  if (fromNothing) group->alpha = 0.0f;
  if (group->alpha < 1.0f) fadeGroup(*group, 1.0f);
}

// Covers a share of the remaining gap per call, so the movement slows as it nears the target: from
// 20 towards 30 with factor 0.1 it gives 21, then 21.9.
void ease(const Ref<Slider>& slider, float target, float factor) {
  Slider* s = slider.get();
  if (!s) return;
  // The clamp keeps a long frame from overshooting: speed 2 over 0.8 s would be a factor of 1.6,
  // which is cut to 1 and lands on the target.
  const float value = s->value() + (target - s->value()) * std::clamp(factor, 0.0f, 1.0f);
  // Close enough is there: the easing would otherwise creep for ever.
  s->setValueWithoutNotify(std::fabs(target - value) < 0.001f ? target : value);
}

}  // namespace

void XPMenuItemManager::awake() {
  // Starts invisible so that the first selection fades the stats in.
  if (CanvasGroup* stats = itemStatsDisplay.get()) stats->alpha = 0.0f;
  const auto bind = [this](const Ref<Button>& button, ItemUpgrade upgrade) {
    if (Button* b = button.get()) {
      // The kind travels as text because BuyItemPressed takes a string and parses it back, so
      // toString and parseItemUpgrade must agree on the names.
      const std::string kind(toString(upgrade));
      b->onClick.subscribe([this, kind] { BuyItemPressed(kind); }, this);
    }
  };
  bind(ammoButton, ItemUpgrade::Ammo);
  bind(cooldownButton, ItemUpgrade::Cooldown);
  bind(durationButton, ItemUpgrade::Duration);
  bind(damageButton, ItemUpgrade::Damage);
  // A manager set by the scene is kept. If none is found by name either, update treats the shop as
  // always on show.
  if (!xpMenuWorldManager) {
    if (GameObject* found = gameObject().world().findObject("XPMenuWorldManager", true)) {
      xpMenuWorldManager = found->getComponent<XPMenuWorldManager>();
    }
  }
}

void XPMenuItemManager::start() {
  buttons.clear();
  buttonsAsItems.clear();
  // Each object adds one entry to both lists, an empty one where it carries no XPItem, so an index
  // means the same button in both.
  for (GameObject* object : gameObject().world().findObjectsWithTag("MenuItemButton")) {
    buttons.emplace_back(object);
    buttonsAsItems.emplace_back(object->getComponent<XPItem>());
  }
  UpdateInteractive();
  if (!currentPressedButton) {
    const auto first =
        std::find_if(buttonsAsItems.begin(), buttonsAsItems.end(), [](const Ref<XPItem>& i) { return bool(i); });
    if (first == buttonsAsItems.end()) {
      Debug::warning(gameObject().name() + ": the shop has no items to show");
      return;
    }
    Debug::warning(gameObject().name() + ": no item selected at start; showing " + (*first)->name);
    currentPressedButton = *first;
  }
  // Takes the same path as a real press, so the initial item also gets its fire effect and the
  // stats fade in.
  ItemButtonPressed(currentPressedButton.get());
}

// A button whose item is missing or locked cannot be pressed. In this class only start calls this,
// so after a change to `unlocked` it has to be called again for the buttons to follow.
void XPMenuItemManager::UpdateInteractive() {
  for (std::size_t i = 0; i < buttons.size() && i < buttonsAsItems.size(); ++i) {
    GameObject* object = buttons[i].get();
    Button* button = object ? object->getComponent<Button>() : nullptr;
    if (button) button->setInteractable(buttonsAsItems[i] && buttonsAsItems[i]->unlocked);
  }
}

void XPMenuItemManager::ItemButtonPressed(XPItem* item) {
  if (!item) {
    Debug::warning(gameObject().name() + ": pressed an item button without an item");
    return;
  }
  // An offer belongs to the item it was made for.
  if (offering_ && item != currentPressedButton.get()) ClosePopups();
  if (CanvasGroup* stats = itemStatsDisplay.get(); stats && stats->alpha < 1.0f) fadeGroup(*stats, 1.0f);
  // The old item's effect must go off before the new one's goes on: both calls write the one
  // `selectionEffectOn_` flag, and in the other order it would end up false while the new fire
  // burns.
  if (XPItem* previous = currentPressedButton.get(); previous && previous != item) setSelectionEffect(*previous, false);
  currentPressedButton = item;
  setSelectionEffect(*item, true);
  Debug::log("Shop item " + item->name + " selected");
}

void XPMenuItemManager::setSelectionEffect(XPItem& item, bool on) {
  FireFXController* fire = fireOf(&item);
  if (fire) {
    if (on) {
      fire->ParticleOn(true);
    } else {
      fire->ParticleOff();
    }
  }
  // Recorded even when the item has no fire effect; otherwise update would search for one again
  // every frame.
  selectionEffectOn_ = on;
}

// Polls the world menu instead of being told of changes. Because the display is redrawn from the
// item each frame, neither a purchase nor a new selection needs a refresh call.
void XPMenuItemManager::update() {
  XPItem* item = currentPressedButton.get();
  const XPMenuWorldManager* world = xpMenuWorldManager.get();
  const bool onShow = !world || world->currentMenu == shopMenu;
  if (item) {
    if (!onShow) {
      setSelectionEffect(*item, false);
    } else if (!selectionEffectOn_) {
      setSelectionEffect(*item, true);
    }
  }
  if (!item) return;
  showItem(*item);
  showUpgradeButtons(*item);
}

// The amount slider shows the capacity, `startingAmount` out of `maxAmount`, not the uses left.
// The sliders ease towards their values, while the texts and the damage limit change at once.
void XPMenuItemManager::showItem(const XPItem& item) {
  setText(nameLabel, item.displayName.empty() ? item.name : item.displayName);
  setText(infoText, item.infoText);
  const float factor = Time::deltaTime() * speedOfSliderAnimation;
  if (Slider* amount = amountLeftSlider.get()) {
    if (amount->maxValue() != float(item.maxAmount)) amount->setMaxValue(float(item.maxAmount));
    ease(amountLeftSlider, float(item.startingAmount), factor);
  }
  setText(cooldownText, NumberFormat::general(item.cooldown) + "\n secs");
  setText(durationText, NumberFormat::general(item.duration) + "\n secs");
  ease(damageSlider, item.damage, factor);
  if (Slider* max = damageSliderMax.get(); max && max->value() != item.maxDamage)
    max->setValueWithoutNotify(item.maxDamage);
}

// Runs every frame, so a button is switched only when its state really changes.
void XPMenuItemManager::showUpgradeButtons(const XPItem& item) {
  const auto show = [](const Ref<Button>& button, bool offered) {
    if (Button* b = button.get(); b && b->gameObject().activeSelf() != offered) b->gameObject().setActive(offered);
  };
  show(ammoButton, item.canUpgrade(ItemUpgrade::Ammo));
  show(cooldownButton, item.canUpgrade(ItemUpgrade::Cooldown));
  show(durationButton, item.canUpgrade(ItemUpgrade::Duration));
  show(damageButton, item.canUpgrade(ItemUpgrade::Damage));
}

void XPMenuItemManager::BuyItemPressed(const std::string& kind) {
  XPItem* item = currentPressedButton.get();
  if (!item) {
    Debug::warning(gameObject().name() + ": no item selected to upgrade");
    return;
  }
  ItemUpgrade upgrade{};
  if (!parseItemUpgrade(kind, upgrade)) {
    Debug::error(gameObject().name() + ": there is no upgrade \"" + kind + "\" to offer");
    return;
  }
  if (!item->canUpgrade(upgrade)) {
    Debug::log(item->name + " is at its limit for " + kind + "; nothing to offer");
    return;
  }
  // The alpha is not reset, since the popup may still be open or fading out from an earlier offer.
  showAndFadeIn(buyPopupDisplay, false);
  setText(popUpCost, "cost : " + std::to_string(item->cost));
  currentItemBeingBought = kind;
  offering_ = true;
  // Undoes the disabling done by the last confirmed press.
  if (Button* confirm = buyConfirmButton.get()) confirm->setInteractable(true);
}

// On false, `refusedForCoins_` tells the caller whether too few coins were the reason. It is
// cleared first so that an earlier refusal cannot show through.
bool XPMenuItemManager::BuyItem() {
  refusedForCoins_ = false;
  XPItem* item = currentPressedButton.get();
  if (!item) {
    Debug::warning(gameObject().name() + ": no item selected; nothing bought");
    return false;
  }
  // Kind and limit first: a purchase that could apply nothing takes no coins.
  ItemUpgrade upgrade{};
  if (!parseItemUpgrade(currentItemBeingBought, upgrade)) {
    Debug::error(gameObject().name() + ": no upgrade \"" + currentItemBeingBought + "\"; nothing bought");
    return false;
  }
  if (!item->canUpgrade(upgrade)) {
    Debug::log(item->name + " is at its limit for " + currentItemBeingBought + "; nothing bought");
    return false;
  }
  const std::string what = item->name + " " + currentItemBeingBought;
  if (!QuorvelStudio::AAAMenu::BuyWithCoins(what, item->cost, [item, upgrade] { item->applyUpgrade(upgrade); })) {
    // The false result does not say why. A balance below the cost, say 300 coins against 500,
    // counts as too few coins; anything else, a missing kit included, counts as a failed store.
    const QuorvelStudio::AAAMenuManager* kit = QuorvelStudio::AAAMenuManager::instance.get();
    refusedForCoins_ = kit && kit->currencyValue < item->cost;
    // A store that kept nothing: the item goes back to what is stored.
    if (!refusedForCoins_) item->readStored();
    return false;
  }
  playOneShot(upgrade);
  return true;
}

// Fires the effect on the display whose value has just changed; an unset display simply gets none.
void XPMenuItemManager::playOneShot(ItemUpgrade upgrade) {
  const Component* target = nullptr;
  switch (upgrade) {
    case ItemUpgrade::Ammo:
      target = amountLeftSlider.get();
      // Refills from nothing, so the new capacity is seen growing.
      if (Slider* amount = amountLeftSlider.get()) amount->setValueWithoutNotify(0.0f);
      break;
    case ItemUpgrade::Cooldown: target = cooldownText.get(); break;
    case ItemUpgrade::Duration: target = durationText.get(); break;
    case ItemUpgrade::Damage: target = damageSlider.get(); break;
  }
  if (FireFXController* fire = fireOf(target)) fire->ParticleOn(false);
}

void XPMenuItemManager::DoBuyFinalPressed() {
  // One purchase per offer: a second press during the popup's fade buys nothing.
  if (!offering_) {
    Debug::log(gameObject().name() + ": no upgrade on offer; the press buys nothing");
    return;
  }
  // Cleared before the purchase, so any press that follows is stopped by the check above.
  offering_ = false;
  if (Button* confirm = buyConfirmButton.get()) confirm->setInteractable(false);
  const bool bought = BuyItem();
  fadeOutAndHide(buyPopupDisplay);
  // Only a lack of coins brings up the second popup; after any other failure the first one just
  // closes.
  if (!bought && refusedForCoins_) showAndFadeIn(noCashPopupDisplay, true);
}

void XPMenuItemManager::onDisable() {
  offering_ = false;
  for (const Ref<CanvasGroup>* popup : {&buyPopupDisplay, &noCashPopupDisplay}) {
    if (CanvasGroup* group = popup->get()) {
      // The popups are cut off here, not faded; a tween left running would write the alpha again
      // after the reset.
      Tweens::kill(*group);
      group->alpha = 0.0f;
      group->gameObject().setActive(false);
    }
  }
  // This also clears the effect flag, so update lights the fire again when the shop comes back.
  if (XPItem* item = currentPressedButton.get()) setSelectionEffect(*item, false);
}

// `currentItemBeingBought` keeps its old kind; `offering_` alone says whether an offer stands.
void XPMenuItemManager::ClosePopups() {
  offering_ = false;
  fadeOutAndHide(buyPopupDisplay);
  fadeOutAndHide(noCashPopupDisplay);
}

}  // namespace hp
