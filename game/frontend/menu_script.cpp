#include "game/frontend/menu_script.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/navigation.h"
#include "engine/prefs/prefs.h"
#include "game/frontend/xp_menu_world_manager.h"
#include "game/menukit/aaa_menu.h"
#include "game/menukit/aaa_menu_manager.h"
#include "game/persistence/preference_keys.h"

namespace hp {

namespace {

Menus menuOf(MenuType type) { return type == MenuType::course ? Menus::WORLD : Menus::PLAYER; }

}  // namespace

std::string MenuScript::indexKey() const {
  switch (menuType) {
    case MenuType::player: return "PlayerIndexInMenu";
    case MenuType::course: return "CourseIndexInMenu";
    case MenuType::items: return {};
  }
  return {};
}

void MenuScript::awake() {
  if (menuName.empty() && menuType != MenuType::items) {
    menuName = std::string(menuType == MenuType::course ? prefkeys::kPlacesMenu : prefkeys::kPlayersMenu);
  }
  if (!worldMenu) {
    if (GameObject* found = gameObject().world().findObject("XPMenuWorldManager", true)) {
      worldMenu = found->getComponent<XPMenuWorldManager>();
    }
  }
}

void MenuScript::start() {
  if (!menuCars.empty()) currentCar = menuCars.front().car;
  Time::setTimeScale(1.0f);
  for (std::size_t i = 0; i < menuCars.size(); ++i) {
    GameObject* car = menuCars[i].car.get();
    if (!car) continue;
    initialRotation = car->transform().localEulerAngles();
    if (std::int32_t(i) != index) car->setActive(false);
  }
  // The menu's choice first, so the carousel opens on what the next run rides; then the
  // position of the last visit.
  const std::string chosen =
      menuName.empty() ? std::string() : Prefs::getString(prefkeys::selectedItemKey(menuName), "");
  const auto at = std::find_if(menuCars.begin(), menuCars.end(),
                               [&](const MenuCar& entry) { return entry.car && entry.car->name() == chosen; });
  if (at != menuCars.end()) {
    index = std::int32_t(at - menuCars.begin());
  } else if (const std::string key = indexKey(); !key.empty()) {
    index = Prefs::getInt(key, 0);
  }
  storedIndex_ = index;
}

bool MenuScript::isShown() const {
  if (!isActiveAndEnabled()) return false;
  if (const auto* kit = QuorvelStudio::AAAMenuManager::instance.get(); kit && kit->IsDialogOpen()) return false;
  if (pagingLocked) return false;
  const XPMenuWorldManager* world = worldMenu.get();
  return !world || menuType == MenuType::items || world->currentMenu == menuOf(menuType);
}

// Not while a buy panel of this carousel is open: what is bought is what the panel was opened for.
void MenuScript::Prev() {
  if (!pagingLocked) index -= 1;
}
void MenuScript::Next() {
  if (!pagingLocked) index += 1;
}

bool MenuScript::clampIndex() {
  if (menuCars.empty()) {
    if (!warnedEmpty_) Debug::warning("MenuScript on " + gameObject().name() + " has no models to show");
    warnedEmpty_ = true;
    currentCar.reset();
    return false;
  }
  warnedEmpty_ = false;
  const std::int32_t last = std::int32_t(menuCars.size()) - 1;
  if (index < 0 || index > last) {
    // Paging past either end just stops there; an index from the store or the scene that lies
    // outside is worth a line.
    const bool paged = index == -1 || index == last + 1;
    if (!paged && !warnedOutside_) {
      Debug::warning("MenuScript on " + gameObject().name() + ": index " + std::to_string(index) + " is outside its " +
                     std::to_string(menuCars.size()) + " models; showing the nearest");
      warnedOutside_ = true;
    }
    index = std::clamp(index, 0, last);
  }
  return true;
}

void MenuScript::SwitchCars() {
  if (isShown()) {
    // Left and right as the player has them bound, on keys or a pad.
    const NavigationActions& nav = gameObject().world().get<NavigationActions>();
    if (nav.fired(NavCommand::Left)) index -= 1;
    if (nav.fired(NavCommand::Right)) index += 1;
  }
  if (!clampIndex()) return;
  for (std::size_t i = 0; i < menuCars.size(); ++i) {
    GameObject* car = menuCars[i].car.get();
    if (!car) continue;
    if (std::int32_t(i) == index) {
      if (!car->activeSelf()) car->setActive(true);
      currentCar = car;
      if (shouldRotateCar) car->transform().rotate(Vec3(0, 1, 0), rotationSpeed * Time::deltaTime());
    } else {
      if (car->activeSelf()) car->setActive(false);
      car->transform().setLocalEulerAngles(initialRotation);
    }
  }
}

void MenuScript::update() {
  SwitchCars();
  storeIndex();
}

// Stored when it changes: the position survives the scene without a write every frame.
void MenuScript::storeIndex() {
  const std::string key = indexKey();
  if (key.empty() || index == storedIndex_ || menuCars.empty()) return;
  Prefs::setInt(key, index);
  storedIndex_ = index;
}

}  // namespace hp
