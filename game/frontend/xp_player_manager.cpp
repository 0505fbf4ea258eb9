/*
 * Puts together the rider and scooter for the ride from the stored selections and attributes.
 * awake settles the scooter first, because SetCurrentPlayer reads two attributes under the
 * scooter's name. The first instance stays on as `instance`; a later one reads the selection
 * afresh, hands it over through adoptSelection and is destroyed. Names that are not on offer fall
 * back to a default, and attributes are held within their ranges, so damaged preferences still
 * give a usable ride.
 */
#include "game/frontend/xp_player_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/prefs/prefs.h"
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
  // Written as a negation so that NaN, which fails every comparison, is caught too and gets the
  // upper limit. Other values go to the nearer end: 3e9 becomes 2147483520.
  if (!(value >= lowest && value <= highest)) {
    Debug::warning("XPPlayerManager: " + key + " holds " + logNumber(value) + ", out of range; clamped");
    return value < 0 ? std::numeric_limits<std::int32_t>::min() : std::int32_t(highest);
  }
  // Drops the fraction towards zero: 4.9 gives 4 and -4.9 gives -4.
  return std::int32_t(std::trunc(value));
}

// The match is exact, upper and lower case included.
bool offers(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

// Accepts a float or an integer, takes anything else as 0 and then holds the result within the
// range. With a range of 1 to 10, a stored 14 gives 10, and a missing value reads 0 and so gives
// 1. The range's minimum must not exceed its maximum, as std::clamp requires.
float XPPlayerManager::storedAttribute(const std::string& name, const AttributeRange& range) const {
  const std::string key = prefkeys::menuKitKey(name);
  const std::optional<PrefsValue> stored = Prefs::value(key);
  float value = 0.0f;  // nothing stored reads 0
  if (stored) {
    if (const auto* decimal = std::get_if<float>(&*stored)) {
      value = *decimal;
    } else if (const auto* whole = std::get_if<std::int32_t>(&*stored)) {
      value = static_cast<float>(*whole);
      Debug::warning("XPPlayerManager: " + key + " is stored as the integer " + std::to_string(*whole) +
                     "; reading it as that number");
    } else {
      Debug::warning("XPPlayerManager: " + key + " holds the text \"" + std::get<std::string>(*stored) +
                     "\", which is no number; reading it as 0");
    }
  }
  // NaN is tested first because std::clamp would hand it back unchanged.
  const float kept = std::isnan(value) ? range.minimum : std::clamp(value, range.minimum, range.maximum);
  // The negated comparison also holds for NaN, so that replacement is reported as well.
  if (!(kept == value)) {
    Debug::warning("XPPlayerManager: " + key + " holds " + logNumber(value) + ", outside " + logNumber(range.minimum) +
                   " to " + logNumber(range.maximum) + "; riding with " + logNumber(kept));
  }
  return kept;
}

void XPPlayerManager::awake() {
  // Looked up before `instance` is set, since this is what tells a first instance from a later
  // one.
  XPPlayerManager* surviving = instance.get();
  const bool isLater = surviving && surviving != this;
  if (!surviving) instance = this;
  // The rest of awake still uses this object, so it relies on the destruction not taking effect
  // before awake returns.
  if (isLater) destroy(gameObject());
  Scenes::dontDestroyOnLoad(gameObject());

  // Must run before SetCurrentPlayer, which builds the agility and speed keys from the scooter
  // name chosen here.
  setUpScooter();
  SetCurrentPlayer();

  // Comes last, when this instance's names and record are complete.
  if (isLater) surviving->adoptSelection(*this);
}

void XPPlayerManager::setUpScooter() {
  nameOfSelectedScooter = AAAMenu::GetStringPlayerPreference(prefkeys::selectedItemName(prefkeys::kScootersMenu));
  Debug::log("Selected scooter: " + nameOfSelectedScooter);
  // An empty list turns the check off, and the stored name is then used as it is.
  if (!scooters.empty() && !offers(scooters, nameOfSelectedScooter)) {
    // The default counts only if it is itself on offer; otherwise the first scooter is taken.
    const std::string fallback = offers(scooters, defaultScooter) ? defaultScooter : scooters.front();
    Debug::warning("XPPlayerManager: no scooter named \"" + nameOfSelectedScooter + "\"; riding " + fallback);
    nameOfSelectedScooter = fallback;
  }
  dressScooter();
}

// The material names follow from the scooter's: one called "Blue" takes "Blue" for its body and
// "Blue_bar" for its bar. Each part is handled by itself, so a missing renderer does not keep the
// other from being dressed.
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

// Every child is switched off, and the one bearing the rider's name is switched on again. If no
// child has that name, no rider is shown.
void XPPlayerManager::showRiderModel() {
  if (!modelsHolder) {
    Debug::warning("XPPlayerManager on " + gameObject().name() + ": no models holder to show the rider on");
    return;
  }
  for (Transform* model : modelsHolder->children()) {
    GameObject& object = model->gameObject();
    // Exactly the rider's name: by containment, "D" would show Dom and Dawn, and "" everyone.
    object.setActive(false);
    if (object.name() == nameOfSelectedPlayer) object.setActive(true);
  }
}

// Settles the rider's name, shows the model, copies the matching record and then overwrites its
// ride values with stored ones. Calling it again picks up a changed selection.
void XPPlayerManager::SetCurrentPlayer() {
  nameOfSelectedPlayer = AAAMenu::GetStringPlayerPreference(prefkeys::selectedItemName(prefkeys::kPlayersMenu));
  Debug::log("Selected player: " + nameOfSelectedPlayer);
  const auto hasRecord = [&](const std::string& name) {
    return std::any_of(players.begin(), players.end(), [&](const XPStats& r) { return r.name == name; });
  };
  if (!players.empty() && !hasRecord(nameOfSelectedPlayer)) {
    const std::string fallback = hasRecord(defaultPlayer) ? defaultPlayer : players.front().name;
    Debug::warning("XPPlayerManager: no rider named \"" + nameOfSelectedPlayer + "\"; riding " + fallback);
    nameOfSelectedPlayer = fallback;
  }
  showRiderModel();

  bool found = false;
  // The loop does not stop at a match, so of two records with the same name the last one counts.
  // The record is copied, so the values written below leave `players` untouched.
  for (const XPStats& record : players) {
    if (record.name != nameOfSelectedPlayer) continue;
    currentPlayer = record;
    found = true;
  }
  // The fallback above always names an existing record, so this happens only when `players` is
  // empty.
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
  // Stamina and balance belong to the rider, are stored under the rider's name and are cut to
  // whole numbers.
  const std::string stamina = attributeName(kPlayersMenu, nameOfSelectedPlayer, kRiderStamina);
  record.tricksInRowBeforeHeight = truncateTowardZero(storedAttribute(stamina, staminaRange), stamina);
  Debug::log("tricksInRowBeforeHeight " + std::to_string(record.tricksInRowBeforeHeight));

  const std::string balance = attributeName(kPlayersMenu, nameOfSelectedPlayer, kRiderBalance);
  record.tricksInRowBeforeHeightDecrease = truncateTowardZero(storedAttribute(balance, balanceRange), balance);
  Debug::log("tricksInRowBeforeHeightDecrease " + std::to_string(record.tricksInRowBeforeHeightDecrease));

  // Agility and speed come from the scooter instead and keep their fractions, so the same rider
  // turns differently on another scooter.
  record.rotateSpeedVertical =
      storedAttribute(attributeName(kScootersMenu, nameOfSelectedScooter, kScooterAgility), agilityRange);
  Debug::log("rotateSpeedVertical " + logNumber(record.rotateSpeedVertical));

  record.rotateSpeedHorizontal =
      storedAttribute(attributeName(kScootersMenu, nameOfSelectedScooter, kScooterSpeed), speedRange);
  Debug::log("rotateSpeedHorizontal " + logNumber(record.rotateSpeedHorizontal));

  // The same for every rider, replacing whatever the record held.
  record.landingFirstCP = "CP0002";
  record.landingSecondCP = "CP0007";
  Debug::log("landing control points CP0002 and CP0007");
}

// The surviving instance's awake does not run again for a new scene, so it takes over the newer
// choice here. The names are copied first because the two calls at the end read them to update
// this instance's own models and renderers.
void XPPlayerManager::adoptSelection(const XPPlayerManager& newer) {
  currentPlayer = newer.currentPlayer;
  nameOfSelectedPlayer = newer.nameOfSelectedPlayer;
  nameOfSelectedScooter = newer.nameOfSelectedScooter;
  Debug::log("XPPlayerManager: the ride now uses " + nameOfSelectedPlayer + " on " + nameOfSelectedScooter);
  showRiderModel();
  dressScooter();
}

}  // namespace hp
