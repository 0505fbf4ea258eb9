#pragma once
// The stored settings a run reads: the chosen place, rider and scooter, the chosen rider's and
// scooter's attributes, every trick's unlock, the gear shop's boosts, the tutorial switch and the
// graphics switch (which sets the frame rate). A recorded run keeps them,
// and its replay rides them instead of whatever the save holds by then.
#include <string>
#include <vector>

#include "engine/prefs/prefs.h"

namespace hp {

struct RideChoice {
  std::string place;
  std::string rider;
  std::string scooter;
};

/// What the store has chosen.
RideChoice storedRideChoice(const PrefsStore& store);

/// Whether `key` is one of the settings a ride with these choices reads.
bool isRideSetting(const std::string& key, const RideChoice& choice);

/// Every stored value that a ride with the stored choices reads, by key.
std::vector<PrefsEntry> storedRideSettings(const PrefsStore& store);

/// Replaces, in `store`, every ride setting of the stored choices and of the settings' own
/// choices with `settings` (what is not among them reads as absent afterwards).
void applyRideSettings(PrefsStore& store, const std::vector<PrefsEntry>& settings);

/// The unlock keys of every trick that has one, as stored ("AAA_Superman").
std::vector<std::string> trickUnlockKeys();

}  // namespace hp
