#pragma once
// Names the game's screens and its autoplay bot share for the rewarded-video offers.
namespace hp::content {

/// The timed free-coins offer of the main menu.
inline constexpr const char* kFreeCoinsButton = "FreeCoinsButton";
/// Coins the timed offer pays.
inline constexpr int kFreeCoinsPrize = 25;
/// The offer of coins at once under the run-over panel.
inline constexpr const char* kRunOverVideoButton = "RunOverVideoButton";
inline constexpr int kRunOverVideoPrize = 15;
/// The place a rewarded video unlocks, and the offer's button on the Places screen.
inline constexpr const char* kVideoUnlockedPlace = "Snow";
inline constexpr const char* kUnlockByVideoButton = "UnlockByVideoButton";

}  // namespace hp::content
