/*
 * Works out which stored preferences a ride depends on, copies them out for a recording and puts a
 * recorded set back for a replay. Both directions test keys with isRideSetting, so what gets saved
 * and what gets cleared follow one rule. That rule depends on the chosen rider and scooter, so
 * each direction first builds a RideChoice, from the store or from the recorded entries.
 */
#include "game/replay/ride_settings.h"

#include <algorithm>

#include "engine/prefs/pref_assignment.h"
#include "game/persistence/aaa_settings.h"
#include "game/persistence/preference_keys.h"
#include "game/ride/trick.h"

namespace hp {

namespace {

using namespace prefkeys;

bool startsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

/// "AAA_Players_Dom_": every attribute of that item.
std::string itemPrefix(std::string_view menu, const std::string& item) {
  return menuKitKey(std::string(menu) + "_" + item + "_");
}

// A choice that is absent or not stored as text stays empty, and if a key appears twice the later
// entry wins.
RideChoice choiceIn(const std::vector<PrefsEntry>& settings) {
  RideChoice choice;
  for (const PrefsEntry& entry : settings) {
    const auto* text = std::get_if<std::string>(&entry.value);
    if (!text) continue;
    if (entry.key == selectedItemKey(kPlacesMenu)) choice.place = *text;
    if (entry.key == selectedItemKey(kPlayersMenu)) choice.rider = *text;
    if (entry.key == selectedItemKey(kScootersMenu)) choice.scooter = *text;
  }
  return choice;
}

}  // namespace

RideChoice storedRideChoice(const PrefsStore& store) {
  return {store.getString(selectedItemKey(kPlacesMenu)), store.getString(selectedItemKey(kPlayersMenu)),
          store.getString(selectedItemKey(kScootersMenu))};
}

std::vector<std::string> trickUnlockKeys() {
  std::vector<std::string> keys;
  for (const TrickRow& trick : trickTable()) {
    if (!trick.unlockKey.empty()) keys.push_back(menuKitKey(trick.unlockKey));
  }
  return keys;
}

bool isRideSetting(const std::string& key, const RideChoice& choice) {
  static const std::vector<std::string> fixed = [] {
    std::vector<std::string> keys = trickUnlockKeys();
    keys.push_back(selectedItemKey(kPlacesMenu));
    keys.push_back(selectedItemKey(kPlayersMenu));
    keys.push_back(selectedItemKey(kScootersMenu));
    keys.push_back(menuKitKey(QuorvelStudio::AAASettings::TUTORIAL_STRING));
    // Low graphics ride at 30 frames a second, and a ride counts frames.
    keys.push_back(std::string(kGraphics));
    return keys;
  }();
  if (std::find(fixed.begin(), fixed.end(), key) != fixed.end()) return true;
  // The gear shop's boosts: their uses, durations and bonuses ("item_<name>_...").
  if (startsWith(key, itemKey("", ""))) return true;
  // The prefix ends in an underscore, so with rider "Dom" the keys of a rider "Domino" do not
  // match. An unset rider matches no attributes at all.
  if (!choice.rider.empty() && startsWith(key, itemPrefix(kPlayersMenu, choice.rider))) return true;
  return !choice.scooter.empty() && startsWith(key, itemPrefix(kScootersMenu, choice.scooter));
}

std::vector<PrefsEntry> storedRideSettings(const PrefsStore& store) {
  const RideChoice choice = storedRideChoice(store);
  std::vector<PrefsEntry> settings;
  for (PrefsEntry& entry : store.entries()) {
    if (isRideSetting(entry.key, choice)) settings.push_back(std::move(entry));
  }
  return settings;
}

void applyRideSettings(PrefsStore& store, const std::vector<PrefsEntry>& settings) {
  // Both choices are read before anything is deleted, because the deletions include the selection
  // keys themselves. Clearing for both matters when they differ: with Dom stored and another rider
  // recorded, neither keeps an attribute that the recording lacks.
  const RideChoice stored = storedRideChoice(store);
  const RideChoice wanted = choiceIn(settings);
  for (const PrefsEntry& entry : store.entries()) {
    if (isRideSetting(entry.key, stored) || isRideSetting(entry.key, wanted)) store.deleteKey(entry.key);
  }
  for (const PrefsEntry& entry : settings) storePrefsValue(store, entry.key, entry.value);
}

}  // namespace hp
