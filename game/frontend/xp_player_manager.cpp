#include "game/frontend/xp_player_manager.h"

#include <cmath>
#include <limits>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/menukit/aaa_menu.h"
#include "game/persistence/preference_keys.h"
#include "game/ride/log_number.h"

namespace hp {

using QuorvelStudio::AAAMenu;

namespace {

// Stored attributes are floats the player's store hands back as they are; a damaged value must
// not turn into an undefined integer conversion.
std::int32_t truncateTowardZero(float value, const std::string& key) {
  constexpr float lowest = float(std::numeric_limits<std::int32_t>::min());
  constexpr float highest = 2147483520.0f;  // the largest float below 2^31
  if (!(value >= lowest && value <= highest)) {
    Debug::warning("XPPlayerManager: " + key + " holds " + logNumber(value) + ", out of range; clamped");
    return value < 0 ? std::numeric_limits<std::int32_t>::min() : std::int32_t(highest);
  }
  return std::int32_t(std::trunc(value));
}

}  // namespace

void XPPlayerManager::awake() {
  XPPlayerManager* surviving = instance.get();
  const bool isLater = surviving && surviving != this;
  if (!surviving) instance = this;
  if (isLater) destroy(gameObject());
  Scenes::dontDestroyOnLoad(gameObject());

  setUpScooter();
  SetCurrentPlayer();

  if (isLater) surviving->adoptSelection(*this);
}

void XPPlayerManager::setUpScooter() {
  nameOfSelectedScooter = AAAMenu::GetStringPlayerPreference(prefkeys::selectedItemName(prefkeys::kScootersMenu));
  Debug::log("Selected scooter: " + nameOfSelectedScooter);
  dressScooter();
}

void XPPlayerManager::dressScooter() {
  struct Part {
    const Ref<MeshRenderer>& renderer;
    std::string material;
  };
  for (const Part& part : {Part{scooterMaterialObject, nameOfSelectedScooter},
                           Part{scooterMaterialObjectBar, nameOfSelectedScooter + "_bar"}}) {
    if (!part.renderer) {
      Debug::warning("XPPlayerManager on " + gameObject().name() + ": no scooter renderer for the material \"" +
                     part.material + "\"");
      continue;
    }
    // A missing material is reported by the loader; the scooter keeps the look it has.
    if (auto material = Materials::load(part.material)) part.renderer->material = std::move(material);
  }
}

void XPPlayerManager::showRiderModel() {
  if (!modelsHolder) {
    Debug::warning("XPPlayerManager on " + gameObject().name() + ": no models holder to show the rider on");
    return;
  }
  for (Transform* model : modelsHolder->children()) {
    GameObject& object = model->gameObject();
    object.setActive(false);
    if (object.name().find(nameOfSelectedPlayer) != std::string::npos) object.setActive(true);
  }
}

void XPPlayerManager::SetCurrentPlayer() {
  nameOfSelectedPlayer = AAAMenu::GetStringPlayerPreference(prefkeys::selectedItemName(prefkeys::kPlayersMenu));
  Debug::log("Selected player: " + nameOfSelectedPlayer);
  showRiderModel();

  bool found = false;
  for (const XPStats& record : players) {
    if (record.name != nameOfSelectedPlayer) continue;
    currentPlayer = record;
    found = true;
  }
  if (!found) {
    if (currentPlayer) {
      Debug::warning("XPPlayerManager: no rider record named \"" + nameOfSelectedPlayer + "\"; keeping " +
                     currentPlayer->name);
    } else {
      // Nothing chosen before either: ride the default record, still with the stored attributes.
      Debug::warning("XPPlayerManager: no rider record named \"" + nameOfSelectedPlayer +
                     "\"; riding a default record");
      currentPlayer = XPStats{};
      currentPlayer->name = nameOfSelectedPlayer;
    }
  }

  XPStats& record = *currentPlayer;
  using namespace prefkeys;
  const std::string stamina = attributeName(kPlayersMenu, nameOfSelectedPlayer, kRiderStamina);
  record.tricksInRowBeforeHeight = truncateTowardZero(AAAMenu::GetFloatPlayerPreference(stamina), stamina);
  Debug::log("tricksInRowBeforeHeight " + std::to_string(record.tricksInRowBeforeHeight));

  const std::string balance = attributeName(kPlayersMenu, nameOfSelectedPlayer, kRiderBalance);
  record.tricksInRowBeforeHeightDecrease = truncateTowardZero(AAAMenu::GetFloatPlayerPreference(balance), balance);
  Debug::log("tricksInRowBeforeHeightDecrease " + std::to_string(record.tricksInRowBeforeHeightDecrease));

  record.rotateSpeedVertical =
      AAAMenu::GetFloatPlayerPreference(attributeName(kScootersMenu, nameOfSelectedScooter, kScooterAgility));
  Debug::log("rotateSpeedVertical " + logNumber(record.rotateSpeedVertical));

  record.rotateSpeedHorizontal =
      AAAMenu::GetFloatPlayerPreference(attributeName(kScootersMenu, nameOfSelectedScooter, kScooterSpeed));
  Debug::log("rotateSpeedHorizontal " + logNumber(record.rotateSpeedHorizontal));

  record.landingFirstCP = "CP0002";
  record.landingSecondCP = "CP0007";
  Debug::log("landing control points CP0002 and CP0007");
}

void XPPlayerManager::adoptSelection(const XPPlayerManager& newer) {
  currentPlayer = newer.currentPlayer;
  nameOfSelectedPlayer = newer.nameOfSelectedPlayer;
  nameOfSelectedScooter = newer.nameOfSelectedScooter;
  Debug::log("XPPlayerManager: the ride now uses " + nameOfSelectedPlayer + " on " + nameOfSelectedScooter);
  showRiderModel();
  dressScooter();
}

}  // namespace hp
