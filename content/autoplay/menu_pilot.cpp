/*
 * Takes the bot through the main menu, one click at a time: it draws a shopping goal for the menu
 * on show, clicks towards it, then presses the button that leads on. step is called over and over
 * and acts after a short random pause. It reads the menu's state afresh each time, so the effect
 * of one click decides the next. A change of menu brings a new plan, which replaces the goals and
 * restarts the click count that limits how long they are pursued.
 */
#include "content/autoplay/menu_pilot.h"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/canvas_group.h"
#include "game/frontend/menu_button_controller.h"
#include "game/frontend/menu_script.h"
#include "game/frontend/xp_item.h"
#include "game/frontend/xp_menu_item_manager.h"
#include "game/menukit/aaa_menu_manager.h"
#include "game/menukit/aaa_menu_screen.h"
#include "game/menukit/aaa_modal_buy.h"
#include "game/ride/item_stats.h"

namespace hp::content {

namespace {

using QuorvelStudio::AAAMenuManager;
using QuorvelStudio::AAAMenuScreen;
using QuorvelStudio::AAAMenuScreenItem;

/// A step's actions stop here, so a plan that cannot be met never keeps the bot from riding.
constexpr int kMostActionsPerStep = 40;

AAAMenuScreen* screenNamed(World& world, const std::string& name) {
  GameObject* object = world.findObject(name, true);
  return object ? object->getComponent<AAAMenuScreen>() : nullptr;
}

/// The cheapest locked item of the screen that the balance covers.
const AAAMenuScreenItem* cheapestAffordable(const AAAMenuScreen& screen, std::int32_t balance) {
  const AAAMenuScreenItem* best = nullptr;
  for (const AAAMenuScreenItem& item : screen.menuScreenItems) {
    if (AAAMenuScreen::isUnlocked(item) || item.cost > balance) continue;
    // The strict comparison keeps the earlier of two items at the same price.
    if (!best || item.cost < best->cost) best = &item;
  }
  return best;
}

const AAAMenuScreenItem* randomOwned(const AAAMenuScreen& screen, Rng& rng) {
  // The pointers lead into the screen's own list, so the result is good only while that list is
  // unchanged.
  std::vector<const AAAMenuScreenItem*> owned;
  for (const AAAMenuScreenItem& item : screen.menuScreenItems) {
    if (AAAMenuScreen::isUnlocked(item)) owned.push_back(&item);
  }
  if (owned.empty()) return nullptr;
  return owned[std::size_t(rng.range(0, int(owned.size())))];
}

/// An attribute of the item that can still rise and that the balance covers.
std::string affordableUpgrade(const AAAMenuScreen& screen, const std::string& item, std::int32_t balance) {
  for (const auto& attribute : screen.menuScreenAttributes) {
    const std::string key = "AAA_" + screen.thisMenu.name + "_" + item + "_" + attribute.name;
    // An attribute with no stored value reads as its maximum, so it counts as full and is passed
    // over.
    if (attribute.cost <= balance && Prefs::getFloat(key, attribute.maximumValue) < attribute.maximumValue) {
      return attribute.name;
    }
  }
  return {};
}

MenuScript* placeCarousel(World& world) {
  GameObject* stage = world.findObject("PlaceCarousel", true);
  return stage ? stage->getComponent<MenuScript>() : nullptr;
}

const LevelStats* placeOf(const MenuScript::MenuCar& entry) {
  return entry.car ? entry.car->getComponent<LevelStats>() : nullptr;
}

// A place with no stored entry reads as 0, which means locked.
bool owned(const LevelStats& place) { return place.isAlreadyUnlocked || Prefs::getInt(place.ownershipKey(), 0) == 1; }

}  // namespace

// Makes the next step plan afresh even on the same menu. The pause before the next click is left
// as it was.
void MenuPilot::reset() {
  hasPlan_ = false;
  goal_.reset();
  second_.reset();
  actions_ = 0;
}

void MenuPilot::click(InputSystem& input, const std::string& name) {
  input.sendUiCommand({UiCommand::Kind::Click, name});
  // Every click counts towards the limit, and planning sets the count back to 0.
  ++actions_;
}

void MenuPilot::plan(World& world, Rng& rng, Menus menu) {
  planned_ = menu;
  hasPlan_ = true;
  goal_.reset();
  second_.reset();
  actions_ = 0;
  const AAAMenuManager* kit = AAAMenuManager::instance.get();
  // Without the menu manager the balance is 0, so only free things count as affordable.
  const std::int32_t balance = kit ? kit->currencyValue : 0;
  // Tries a purchase first; if the draw fails or nothing is affordable, a second draw may pick an
  // owned item instead. With chances 0.6 and 0.5 and something affordable, that is 0.6 to buy, 0.4
  // × 0.5 = 0.2 to pick and 0.2 for no goal.
  auto shopping = [&](const char* name, float buyChance, float pickChance) -> std::optional<Goal> {
    AAAMenuScreen* screen = screenNamed(world, name);
    if (!screen) return std::nullopt;
    if (rng.value() < buyChance) {
      if (const AAAMenuScreenItem* item = cheapestAffordable(*screen, balance)) return Goal{name, item->name, {}};
    }
    if (rng.value() < pickChance) {
      if (const AAAMenuScreenItem* item = randomOwned(*screen, rng)) {
        // An empty name means no upgrade, either by the draw or because none is affordable.
        std::string upgrade = rng.value() < 0.5f ? affordableUpgrade(*screen, item->name, balance) : std::string();
        return Goal{name, item->name, upgrade};
      }
    }
    return std::nullopt;
  };
  switch (menu) {
    case Menus::PLAYER:
      goal_ = shopping("Players", 0.6f, 0.5f);
      second_ = shopping("Scooters", 0.5f, 0.4f);
      break;
    // A pick chance of 0 never passes its draw, so tricks are bought here but not picked from the
    // owned ones.
    case Menus::ITEMS: goal_ = shopping("Tricks", 0.9f, 0.0f); break;
    case Menus::WORLD: {
      // The place carousel: the cheapest place it can afford now and then, else one it owns.
      MenuScript* carousel = placeCarousel(world);
      if (!carousel) break;
      const LevelStats* cheapest = nullptr;
      std::vector<const LevelStats*> mine;
      for (const MenuScript::MenuCar& entry : carousel->menuCars) {
        const LevelStats* place = placeOf(entry);
        if (!place) continue;
        if (owned(*place)) {
          mine.push_back(place);
        } else if (place->cost <= balance && (!cheapest || place->cost < cheapest->cost)) {
          cheapest = place;
        }
      }
      // With both kinds on offer, half the plans go for the new place, 0.5 × 0.6 = 0.3 for an
      // owned one, and 0.2 keep the place already shown.
      if (cheapest && rng.value() < 0.5f) {
        goal_ = Goal{"PlaceCarousel", cheapest->itemName, {}};
      } else if (!mine.empty() && rng.value() < 0.6f) {
        goal_ = Goal{"PlaceCarousel", mine[std::size_t(rng.range(0, int(mine.size())))]->itemName, {}};
      }
      break;
    }
    case Menus::HOME:
      // Now and then a look into the gear shop before riding.
      visitGear_ = rng.value() < 0.5f;
      break;
    case Menus::GEAR: {
      const XPMenuItemManager* shop = world.findObjectOfType<XPMenuItemManager>();
      // About one visit in ten only looks.
      if (!shop || rng.value() > 0.9f) break;
      for (const Ref<XPItem>& item : shop->buttonsAsItems) {
        if (!item || item->cost > balance) continue;
        for (ItemUpgrade upgrade :
             {ItemUpgrade::Damage, ItemUpgrade::Ammo, ItemUpgrade::Duration, ItemUpgrade::Cooldown}) {
          // The first match in shop order wins, and for that item the first upgrade in the order
          // listed.
          if (item->canUpgrade(upgrade)) {
            goal_ = Goal{"Gear", item->name, std::string(toString(upgrade))};
            return;
          }
        }
      }
      break;
    }
    default: break;
  }
}

// Makes at most one click per call: select the item, press its upgrade, confirm the offer. False
// means nothing is left to do, and step then closes the shop.
bool MenuPilot::pursueGear(World& world, InputSystem& input) {
  XPMenuItemManager* shop = world.findObjectOfType<XPMenuItemManager>();
  if (!goal_ || !shop) return false;
  // Checked first because the offer follows from an earlier upgrade click; the goal is kept until
  // it is confirmed.
  if (shop->isOffering()) {
    click(input, "GearBuyConfirm");
    goal_.reset();
    return true;
  }
  const XPItem* selected = shop->currentPressedButton.get();
  if (!selected || selected->name != goal_->item) {
    click(input, "GearItem_" + goal_->item);
    return true;
  }
  if (goal_->upgrade.empty()) return false;
  const std::string button = "GearUpgrade_" + goal_->upgrade;
  // Cleared before the click so the upgrade is tried once. If no offer opens, the next call finds
  // the name empty and gives up.
  goal_->upgrade.clear();
  if (GameObject* found = world.findObject(button); found && found->activeInHierarchy()) {
    click(input, button);
    return true;
  }
  return false;
}

bool MenuPilot::pursuePlace(World& world, InputSystem& input) {
  MenuScript* carousel = placeCarousel(world);
  if (!goal_ || !carousel || !carousel->currentCar) return false;
  // Pages one place per call until the goal comes up; the click limit in step ends a search that
  // never finds it.
  if (carousel->currentCar->name() != goal_->item) {
    click(input, "ButtonNext");
    return true;
  }
  const LevelStats* shown = carousel->currentCar->getComponent<LevelStats>();
  if (shown && !owned(*shown)) {
    click(input, "ChooseLevelOK");  // opens the buy panel
    return true;
  }
  return false;
}

// Works from what the screen shows, in a fixed order: open the tab, page to the item, buy or
// select it, then upgrade. Each call makes at most one click, and false means the goal is done or
// cannot be followed.
bool MenuPilot::pursue(World& world, InputSystem& input, AAAMenuScreen& screen) {
  const AAAMenuScreenItem* shown = screen.shownItem();
  if (!goal_ || !shown) return false;
  if (!screen.isActiveAndEnabled()) {
    // The scooters are the second tab of the rider step.
    click(input, screen.thisMenu.name == "Scooters" ? "ScootersTab" : "RidersTab");
    return true;
  }
  if (shown->name != goal_->item) {
    click(input, "ButtonNext");
    return true;
  }
  // Repeats while the item still offers an action, so buying and then selecting can take several
  // calls.
  if (screen.actionForShownItem() != AAAMenuScreen::Action::None) {
    click(input, "BuySelectButton");
    return true;
  }
  if (!goal_->upgrade.empty()) {
    const std::string button = "UpgradeButton_" + goal_->upgrade;
    // Forgotten before the button is looked up, so a hidden button or a click without effect is
    // not tried again.
    goal_->upgrade.clear();
    if (GameObject* found = world.findObject(button); found && found->activeInHierarchy()) {
      click(input, button);
      return true;
    }
  }
  return false;
}

void MenuPilot::step(World& world, InputSystem& input, Rng& rng, double now) {
  if (now < nextAct_) return;
  // Set before the checks below, so a menu that is not ready is also tried again only after the
  // pause.
  nextAct_ = now + rng.range(0.35f, 0.7f);
  auto* worldMenu = world.findObjectOfType<XPMenuWorldManager>();
  AAAMenuManager* kit = AAAMenuManager::instance.get();
  if (!worldMenu || !kit) return;

  // An open dialog is answered before any planning. A purchase dialog is confirmed only in its BUY
  // state and closed in the others; any other dialog gets the permission panel's close button.
  if (GameObject* dialog = kit->openDialog()) {
    auto* buying = dialog->getComponent<QuorvelStudio::AAAModalBuy>();
    const bool canBuy = buying && buying->modalBuyState == QuorvelStudio::ModalBuyState::BUY;
    click(input, canBuy ? "BuyButton" : buying ? "CloseButton" : "PermissionCloseButton");
    return;
  }
  const Menus menu = worldMenu->currentMenu;
  if (!hasPlan_ || menu != planned_) plan(world, rng, menu);

  // The place carousel's own panels: buy what was offered, dismiss a refusal.
  if (auto* placeButton = world.findObjectOfType<MenuButtonController>(); placeButton && placeButton->inBuyMode) {
    const bool buying = placeButton->panelBuy && placeButton->panelBuy->activeInHierarchy();
    click(input, buying ? placeButton->buyButtonName : placeButton->okButtonName);
    return;
  }
  if (menu == Menus::GEAR) {
    // The refusal popup is closed before the goal is taken up again.
    if (XPMenuItemManager* shop = world.findObjectOfType<XPMenuItemManager>();
        shop && shop->noCashPopupDisplay && shop->noCashPopupDisplay->gameObject().activeInHierarchy()) {
      click(input, "GearNoCashClose");
      return;
    }
    if (actions_ < kMostActionsPerStep && pursueGear(world, input)) return;
    click(input, "GearCloseButton");
    return;
  }

  switch (menu) {
    case Menus::HOME:
      if (visitGear_) {
        // Cleared before the click, so if the home menu is still showing at the next step, the bot
        // starts the game instead of asking for the shop again.
        visitGear_ = false;
        click(input, "GearButton");
        return;
      }
      click(input, "MenuStartButton");
      return;
    case Menus::SETTINGS: click(input, "SettingsCloseButton"); return;
    case Menus::SOCIAL: click(input, "SocialMediaCloseButton"); return;
    case Menus::HIGH_SCORES: click(input, "HighScoreCloseButton"); return;
    default: break;
  }
  // Once 40 clicks are spent the goals are ignored and control falls through to the buttons that
  // lead on.
  if (actions_ < kMostActionsPerStep) {
    if (goal_ && menu == Menus::WORLD) {
      if (pursuePlace(world, input)) return;
      // A place goal names the carousel, not a menu screen, so it must end here and not reach the
      // lookup below.
      goal_.reset();
    }
    if (goal_) {
      if (AAAMenuScreen* screen = screenNamed(world, goal_->screen); screen && pursue(world, input, *screen)) return;
      // A goal that is met or cannot be followed gives way to the second one. That one starts at
      // the next step, after the usual pause; without one, the bot moves on at once.
      goal_ = second_;
      second_.reset();
      if (goal_) return;
    }
  }
  // A locked place on show offers Buy, not Play: page back towards the first, which is always
  // owned.
  if (menu == Menus::WORLD) {
    MenuScript* carousel = placeCarousel(world);
    const LevelStats* shown =
        carousel && carousel->currentCar ? carousel->currentCar->getComponent<LevelStats>() : nullptr;
    if (shown && !owned(*shown)) {
      // At index 0 there is no earlier place to page back to, so it goes forward.
      click(input, carousel->index > 0 ? "ButtonPrev" : "ButtonNext");
      return;
    }
  }
  click(input, menu == Menus::PLAYER ? "ChoosePlayerOK" : menu == Menus::ITEMS ? "ChooseItemOK" : "ChooseLevelOK");
}

}  // namespace hp::content
