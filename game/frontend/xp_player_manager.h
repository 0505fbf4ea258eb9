#pragma once
// Turns the stored rider and scooter choice into the ride's data: shows the chosen rider's model,
// dresses the scooter in the chosen scooter's materials and fills the current rider record with
// the stored attributes. The ride reads the result through `instance`.
//
// The first manager created stays alive across scene loads. A later one (the next game scene's)
// applies the stored choice as it is at that moment and hands it to the surviving instance before
// it destroys itself, so a rider or scooter chosen after the first manager was created reaches
// the ride.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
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
  /// Parent of the rider models; each child's name contains its rider's name.
  Ref<Transform> modelsHolder;
  Ref<MeshRenderer> scooterMaterialObject;
  Ref<MeshRenderer> scooterMaterialObjectBar;

  void setUpScooter();
  void SetCurrentPlayer();

  void awake() override;

 private:
  /// Takes over the choice a newer manager applied, and shows it on this manager's models.
  void adoptSelection(const XPPlayerManager& newer);
  void dressScooter();
  void showRiderModel();
};

}  // namespace hp
