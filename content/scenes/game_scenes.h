#pragma once
// The game's scenes, registered by name on the world's scene manager, and the game's start.
//
//   registerGameScenes(world, options);  // once, before the first frame
//   startGame(world);                    // first launch defaults, then "LoaderStart"
#include <string>

namespace hp {
class World;
}

namespace hp::content {

inline constexpr const char* kGameScene = "BuildLevel1";
inline constexpr const char* kStartLoaderScene = "LoaderStart";
inline constexpr const char* kLoaderScene = "Loader";
inline constexpr const char* kAdsScene = "Ads";
inline constexpr const char* kMainMenuScene = "MainMenu";

/// The "Ads" pass lets two passes go by between interstitials: at most every third shows one.
inline constexpr int kPassesBeforeInterstitial = 2;
/// The game's ids on the house-ad network.
inline constexpr const char* kHouseAdsGameId = "halfpipe-house";
inline constexpr const char* kHouseAdsGameIdIos = "halfpipe-house-ios";

/// Frames a scene load is spread over, so the loader's bar visibly fills.
inline constexpr int kLoadFrames = 24;

struct GameOptions {
  /// On-screen trick buttons (a touch build) instead of keys and mouse.
  bool touch = false;
};

/// Registers "BuildLevel1", "LoaderStart", "Loader", "Ads" and "MainMenu". Also makes the game's sounds,
/// the rider animation controllers and the scooter materials, which the scenes load by name.
void registerGameScenes(World& world, const GameOptions& options);

/// The game's start: the target becomes the game scene while the tutorial is still to ride (a
/// new player), the main menu otherwise, and "LoaderStart" is built at once; its first frame
/// writes the first-launch defaults, and two seconds later it loads the target. Call
/// before the first frame, after registerGameScenes. False when the scenes are not registered.
bool startGame(World& world);

}  // namespace hp::content
