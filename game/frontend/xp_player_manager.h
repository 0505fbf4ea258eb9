#pragma once
// Turns the stored rider and scooter choice into the ride's data: shows the chosen rider's model,
// dresses the scooter in the chosen scooter's materials and fills the current rider record with
// the stored attributes. The ride reads the result through `instance`.
//
// The first manager created stays alive across scene loads. A later one (the next game scene's)
// applies the stored choice as it is at that moment and hands it to the surviving instance before
// it destroys itself, so a rider or scooter chosen after the first manager was created reaches
// the ride.
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "game/persistence/preference_keys.h"
#include "game/ride/records.h"

namespace hp {

class MeshRenderer;

class XPPlayerManager : public Component {
 public:
  static inline Ref<XPPlayerManager> instance;

  /// One record per rider, set in the scene.
  std::vector<XPStats> players;
  /// The chosen rider's record, with the stored attributes applied. Empty until a manager has
  /// applied a choice.
  std::optional<XPStats> currentPlayer;
  std::string nameOfSelectedPlayer;
  std::string nameOfSelectedScooter;
  /// Parent of the rider models; each child is named exactly after its rider.
  Ref<Transform> modelsHolder;
  Ref<MeshRenderer> scooterMaterialObject;
  Ref<MeshRenderer> scooterMaterialObjectBar;

  /// What rides when the stored choice names no rider of `players`, or a scooter the menus do
  /// not offer: the first launch's choice (a warning says so; the stored choice stays as it is).
  std::string defaultPlayer{prefkeys::kFirstRider};
  std::string defaultScooter{prefkeys::kFirstScooter};
  /// The scooters the menus offer; empty: any stored name is taken as it is.
  std::vector<std::string> scooters;

  /// The values a stored attribute can take in the menus. One outside its range, or one that is
  /// no number at all, is brought inside with a warning: a scooter that cannot turn, or turns
  /// infinitely fast, would give a run that can never be lost. Unbounded unless set.
  struct AttributeRange {
    float minimum = -std::numeric_limits<float>::infinity();
    float maximum = std::numeric_limits<float>::infinity();
  };
  AttributeRange staminaRange;
  AttributeRange balanceRange;
  AttributeRange agilityRange;
  AttributeRange speedRange;

  void setUpScooter();
  void SetCurrentPlayer();

  void awake() override;

 private:
  /// Takes over the choice a newer manager applied, and shows it on this manager's models.
  void adoptSelection(const XPPlayerManager& newer);
  void dressScooter();
  void showRiderModel();
  /// The stored attribute (a menu-kit name), brought into `range`.
  float storedAttribute(const std::string& name, const AttributeRange& range) const;
};

}  // namespace hp
