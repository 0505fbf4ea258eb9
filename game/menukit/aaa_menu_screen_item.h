#pragma once
// The records a menu screen is made of: the menu itself, the items it pages through and the
// attributes every item of the screen carries.
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/template.h"
#include "game/menukit/ibuyable.h"

namespace QuorvelStudio {

class AAAIconModel;
class AAAMenuScreenAttributeItem;

/// A menu: its name and the scene object carrying its screen.
struct AAAMenuItem {
  std::string name;
  hp::Ref<hp::GameObject> menuScreen;
};

/// One item of a screen. Its `name` is the root of its bought flag ("AAA_" + name), of the
/// menu's choice and of its attribute keys.
class AAAMenuScreenItem : public IBuyable {
 public:
  std::string displayName;
  std::string displayText;
  /// Name of the picture's texture resource.
  std::string itemSprite;
  /// The 3-D model shown in place of a picture.
  hp::Template itemModel;
  /// Made from `itemModel` the first time the screen is set up, then reused.
  hp::Ref<AAAIconModel> itemModelInst;
  bool unlockedAtStart = false;
  bool isModelAsIcon = false;

  std::unique_ptr<IBuyable> clone() const override { return std::make_unique<AAAMenuScreenItem>(*this); }
};

/// An attribute every item of a screen has ("balance", "Speed" ...): `cost` and
/// `upgradeAmount` are those of one upgrade step; `prefsName` is rewritten by the screen for the
/// item on show.
class AAAMenuScreenAttribute : public IBuyable {
 public:
  hp::Ref<AAAMenuScreenAttributeItem> instatedPrefab;
  std::string title;
  std::string description;
  /// Slider minimum, and the value stored when the item has none yet.
  float startingValue = 0.0f;
  float maximumValue = 1.0f;

  /// The stored value under "AAA_" + `prefString`; stores and returns `startingValue` when
  /// there is none.
  float GetCurrentValueFromPrefs(const std::string& prefString) const;

  std::unique_ptr<IBuyable> clone() const override { return std::make_unique<AAAMenuScreenAttribute>(*this); }
};

}  // namespace QuorvelStudio
