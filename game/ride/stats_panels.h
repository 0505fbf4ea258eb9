#pragma once
// The panels beside the menu's models that describe the item on show: a scooter's numbers and
// price, and a place's name, price and medal scores. They rewrite their texts every frame and
// hold no state of their own; a model without the record they describe is said once per model.
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace QuorvelStudio {
class AAAMenuScreen;
}

namespace hp {

class MenuScript;
class Text;

/// A vehicle's stats. The labels read as a scooter's: speed, agility, weight, price. With
/// `attributeMenu` set ("Scooters"), speed and agility are the stored, upgradable attributes
/// of the item ("AAA_<menu>_<item>_Speed" and "_Agility") when it has them.
class BikeStatsUI : public Component {
 public:
  Ref<Text> bikeName;
  Ref<Text> maxPower;
  Ref<Text> maxSpeed;
  Ref<Text> capacity;
  Ref<Text> weight;
  Ref<Text> hasNitro;
  Ref<Text> cost;
  /// The carousel whose model on show is described.
  Ref<MenuScript> menuScript;
  /// Or a menu screen whose item model on show is described.
  Ref<QuorvelStudio::AAAMenuScreen> menuScreen;
  std::string attributeMenu;

  /// The model described this frame; null when there is none.
  GameObject* describedModel() const;

  void update() override;

 private:
  Ref<GameObject> reportedModel_;
  bool reportedNone_ = false;
};

/// A place's name and price, and its medal scores when the panel has texts for them.
class RaceStatsUI : public Component {
 public:
  Ref<Text> raceName;
  Ref<Text> cost;
  Ref<Text> firstPrize;
  Ref<Text> secondPrize;
  Ref<Text> thirdPrize;
  /// Found on "Menu_Manager" on creation when not set.
  Ref<MenuScript> menuScript;

  void awake() override;
  void update() override;
};

/// A price as the panels show it: grouped digits, "0" for nothing.
std::string shownPrice(std::int64_t coins);

}  // namespace hp
