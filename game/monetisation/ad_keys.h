#pragma once
// The preference keys of advertising and rewarded videos, and the guard on keys written from
// object names: those share the store with the game's own keys, so a name that would overwrite
// one is refused.
#include <string>
#include <string_view>

namespace hp::adkeys {

/// Passes through the "Ads" scene since the last interstitial (shared with the counter-gated
/// video show).
inline constexpr const char* kAdsCounter = "Ads";
/// The counter stops here: a run that never sees an ad ready must not count on for ever.
inline constexpr int kAdsCounterCap = 99;
/// The key of the entry a rewarded video unlocked last, until that entry has seen it.
inline constexpr const char* kJustUnlocked = "JustUnlocked";
inline constexpr const char* kFullscreenCalls = "NumOfTimesFullscreenCalled";
inline constexpr const char* kVideoCalls = "NumOfTimesVideoCalled";

/// Empty when `key` may hold an unlock flag written from an object's name; otherwise why not
/// (empty, or one of the game's own keys: the ad counters, menu-kit "AAA_" keys, the time
/// keeping's "PLAYER_" keys, the typed store's dotted keys, the graphics switch, the prizes).
std::string unlockKeyProblem(std::string_view key);

}  // namespace hp::adkeys
