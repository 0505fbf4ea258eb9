/*
 * Checks a proposed preference key against exact names, then prefixes, then dots, and returns the
 * first objection as text for a message.
 */
#include "game/monetisation/ad_keys.h"

#include <array>

namespace hp::adkeys {

std::string unlockKeyProblem(std::string_view key) {
  if (key.empty()) return "it is empty";
  static constexpr std::array<std::string_view, 6> kOwnKeys = {kAdsCounter, kJustUnlocked, kFullscreenCalls,
                                                               kVideoCalls, "PRIZE_INDEX", "graphics"};
  for (std::string_view own : kOwnKeys) {
    if (key == own) return "the game keeps its own \"" + std::string(own) + "\" there";
  }
  for (std::string_view prefix : {std::string_view("AAA_"), std::string_view("PLAYER_")}) {
    // substr stops at the end of a short key, so "AAA" passes while "AAA_Bike" is refused.
    if (key.substr(0, prefix.size()) == prefix)
      return "keys beginning \"" + std::string(prefix) + "\" are the game's own";
  }
  if (key.find('.') != std::string_view::npos) return "dotted keys are the game's settings";
  return {};
}

}  // namespace hp::adkeys
