#pragma once
// Every preference key that more than one place spells, built in one spot so that a typo cannot
// split a key in two. The menu kit stores its keys as "AAA_" + name; the typed store and the
// graphics switch use their keys verbatim.
#include <string>
#include <string_view>

namespace hp::prefkeys {

/// The menu kit's key header; its keys read "AAA_" + name.
inline constexpr std::string_view kMenuKitHeader = "AAA";

inline std::string menuKitKey(std::string_view name) {
  std::string key(kMenuKitHeader);
  key += '_';
  key += name;
  return key;
}

// The coin balance: the kit's name "currency", stored as "AAA_currency", which the typed store's
// Player.Money and Player.Coins read and write verbatim.
inline constexpr std::string_view kCurrencyName = "currency";
inline std::string currencyKey() { return menuKitKey(kCurrencyName); }

// The game's menus; a menu's name is the name of the scene object carrying its screen.
inline constexpr std::string_view kPlayersMenu = "Players";
inline constexpr std::string_view kScootersMenu = "Scooters";
inline constexpr std::string_view kPlacesMenu = "Places";

/// The kit's name (without the header) of the item chosen in a menu.
inline std::string selectedItemName(std::string_view menuName) {
  std::string name(menuName);
  name += "_SelectedMenuItem";
  return name;
}
inline std::string selectedItemKey(std::string_view menuName) { return menuKitKey(selectedItemName(menuName)); }

/// The kit's name (without the header) of one attribute of one item of a menu.
inline std::string attributeName(std::string_view menuName, std::string_view itemName, std::string_view attribute) {
  std::string name(menuName);
  name += '_';
  name += itemName;
  name += '_';
  name += attribute;
  return name;
}
inline std::string attributeKey(std::string_view menuName, std::string_view itemName, std::string_view attribute) {
  return menuKitKey(attributeName(menuName, itemName, attribute));
}

// Rider and scooter attributes.
inline constexpr std::string_view kRiderBalance = "balance";
inline constexpr std::string_view kRiderStamina = "stamina";
inline constexpr std::string_view kScooterAgility = "Agility";
inline constexpr std::string_view kScooterSpeed = "Speed";

// Selections seeded at first launch.
inline constexpr std::string_view kFirstPlace = "City";
inline constexpr std::string_view kFirstRider = "Dom";
inline constexpr std::string_view kFirstScooter = "Whirlwind";

// The typed store's catalogue (keys verbatim).
inline constexpr std::string_view kMasterVolume = "Audio.MasterVolume";
inline constexpr std::string_view kSFXVolume = "Audio.SFXVolume";
inline constexpr std::string_view kMusicVolume = "Audio.MusicVolume";
inline constexpr std::string_view kGameName = "Network.GameName";
inline constexpr std::string_view kPort = "Network.Port";
inline constexpr std::string_view kPlayerName = "Player.Name";
inline constexpr std::string_view kBestScore = "Player.BestScore";
inline constexpr std::string_view kHue = "Player.Hue";
inline constexpr std::string_view kHasSeenTutorial = "Player.HasSeenTutorial";
inline constexpr std::string_view kUnlocksEnabled = "Unlocks.Enabled";

/// The ghost of the best run: the kit's name, stored as "AAA_Ghost" (1 = on, absent = on).
inline constexpr std::string_view kGhostSetting = "Ghost";

/// The graphics switch: 1 = high.
inline constexpr std::string_view kGraphics = "graphics";

// The renderer's choices (read by the renderer every frame): anti-aliasing -1 automatic, 0 never,
// 1 where the camera asks; the 3-D scene's share of the window's resolution, 0 automatic.
inline constexpr std::string_view kAntiAliasing = "AntiAliasing";
inline constexpr std::string_view kRenderScale = "RenderScale";

// The window, as the settings left it (integers; fullscreen 1 = on).
inline constexpr std::string_view kFullscreen = "Display.Fullscreen";
inline constexpr std::string_view kWindowWidth = "Display.WindowWidth";
inline constexpr std::string_view kWindowHeight = "Display.WindowHeight";

/// The keys of one shop item: "item_" + item + suffix ("_cooldown", "_damage" ...).
inline std::string itemKey(std::string_view itemName, std::string_view suffix) {
  std::string key("item_");
  key += itemName;
  key += suffix;
  return key;
}

}  // namespace hp::prefkeys
