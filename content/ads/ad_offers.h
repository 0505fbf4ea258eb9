#pragma once
// Names the game's screens and its autoplay bot share for the rewarded-video offers.
namespace hp::content {

/// The timed free-coins offer of the main menu.
inline constexpr const char* kFreeCoinsButton = "FreeCoinsButton";
/// Coins the timed offer pays.
inline constexpr int kFreeCoinsPrize = 25;

}  // namespace hp::content
