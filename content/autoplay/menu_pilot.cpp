#include "content/autoplay/menu_pilot.h"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/prefs/prefs.h"
#include "game/menukit/aaa_menu_manager.h"
#include "game/menukit/aaa_menu_screen.h"
#include "game/menukit/aaa_modal_buy.h"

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
    if (!best || item.cost < best->cost) best = &item;
  }
  return best;
}

const AAAMenuScreenItem* randomOwned(const AAAMenuScreen& screen, Rng& rng) {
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
    if (attribute.cost <= balance && Prefs::getFloat(key, attribute.maximumValue) < attribute.maximumValue) {
      return attribute.name;
    }
  }
  return {};
}

}  // namespace

void MenuPilot::reset() {
  hasPlan_ = false;
  goal_.reset();
  second_.reset();
  actions_ = 0;
}

void MenuPilot::click(InputSystem& input, const std::string& name) {
  input.sendUiCommand({UiCommand::Kind::Click, name});
  ++actions_;
}

void MenuPilot::plan(World& world, Rng& rng, Menus menu) {
  planned_ = menu;
  hasPlan_ = true;
  goal_.reset();
  second_.reset();
  actions_ = 0;
  const AAAMenuManager* kit = AAAMenuManager::instance.get();
  const std::int32_t balance = kit ? kit->currencyValue : 0;
  auto shopping = [&](const char* name, float buyChance, float pickChance) -> std::optional<Goal> {
    AAAMenuScreen* screen = screenNamed(world, name);
    if (!screen) return std::nullopt;
    if (rng.value() < buyChance) {
      if (const AAAMenuScreenItem* item = cheapestAffordable(*screen, balance)) return Goal{name, item->name, {}};
    }
    if (rng.value() < pickChance) {
      if (const AAAMenuScreenItem* item = randomOwned(*screen, rng)) {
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
    case Menus::ITEMS: goal_ = shopping("Tricks", 0.9f, 0.0f); break;
    case Menus::WORLD: goal_ = shopping("Places", 0.5f, 0.6f); break;
    default: break;
  }
}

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
  if (screen.actionForShownItem() != AAAMenuScreen::Action::None) {
    click(input, "BuySelectButton");
    return true;
  }
  if (!goal_->upgrade.empty()) {
    const std::string button = "UpgradeButton_" + goal_->upgrade;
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
  nextAct_ = now + rng.range(0.35f, 0.7f);
  auto* worldMenu = world.findObjectOfType<XPMenuWorldManager>();
  AAAMenuManager* kit = AAAMenuManager::instance.get();
  if (!worldMenu || !kit) return;

  if (GameObject* dialog = kit->openDialog()) {
    auto* buying = dialog->getComponent<QuorvelStudio::AAAModalBuy>();
    const bool canBuy = buying && buying->modalBuyState == QuorvelStudio::ModalBuyState::BUY;
    click(input, canBuy ? "BuyButton" : buying ? "CloseButton" : "PermissionCloseButton");
    return;
  }
  const Menus menu = worldMenu->currentMenu;
  if (!hasPlan_ || menu != planned_) plan(world, rng, menu);

  switch (menu) {
    case Menus::HOME: click(input, "MenuStartButton"); return;
    case Menus::SETTINGS: click(input, "SettingsCloseButton"); return;
    case Menus::SOCIAL: click(input, "SocialMediaCloseButton"); return;
    default: break;
  }
  const char* screenName = menu == Menus::PLAYER ? "Players" : menu == Menus::ITEMS ? "Tricks" : "Places";
  if (actions_ < kMostActionsPerStep) {
    if (goal_) {
      if (AAAMenuScreen* screen = screenNamed(world, goal_->screen); screen && pursue(world, input, *screen)) return;
      goal_ = second_;
      second_.reset();
      if (goal_) return;
    }
  }
  // A locked place on show has no Play: page on to one that is owned (the first one always is).
  if (menu == Menus::WORLD) {
    AAAMenuScreen* places = screenNamed(world, screenName);
    const AAAMenuScreenItem* shown = places ? places->shownItem() : nullptr;
    if (shown && !AAAMenuScreen::isUnlocked(*shown)) {
      click(input, "ButtonNext");
      return;
    }
  }
  click(input, menu == Menus::PLAYER ? "ChoosePlayerOK" : menu == Menus::ITEMS ? "ChooseItemOK" : "ChooseLevelOK");
}

}  // namespace hp::content
