#include "game/menukit/aaa_menu_manager.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "game/menukit/aaa_menu.h"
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
  const std::string name(hp::prefkeys::kCurrencyName);
  currencyValue =
      AAAMenu::CheckKeyExistsInPlayerPreference(name) ? AAAMenu::GetIntPlayerPreference(name) : startingCurrency;
}

}  // namespace QuorvelStudio
