#pragma once
// The one live manager of a menu scene: holds the balance in memory (re-read from the store
// every frame, or the starting currency while none is stored), the currency's display name and
// the menu screen set up most recently.
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace QuorvelStudio {

class AAAMenuManager : public hp::Component {
 public:
  /// The live manager; reads as none once that manager is destroyed.
  static inline hp::Ref<AAAMenuManager> instance;

  /// Shown while no balance is stored; never written by itself.
  std::int32_t startingCurrency = 0;
  std::string currencyName = "Coins";
  std::int32_t currencyValue = 0;
  /// The menu screen set up most recently; a screen sets itself here when it is set up. Its
  /// object's name is the menu's name.
  hp::Ref<hp::Component> currentSelectedMenu;

  void awake() override;
  void update() override;

  /// The stored balance when there is one, otherwise the starting currency.
  void LoadBalance();
};

}  // namespace QuorvelStudio
