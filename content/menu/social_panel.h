#pragma once
// The social panel's body: share the game once for 500 coins (a popup asks first), the
// leaderboard while the game services run, and the privacy policy.
namespace hp::content::menu {

struct MainMenuParts;

inline constexpr const char* kShareButton = "ShareButton";
inline constexpr const char* kShareYesButton = "PopupYesButton";
inline constexpr const char* kShareNoButton = "PopupNoButton";
inline constexpr const char* kLeaderboardButton = "LeaderboardButton";
inline constexpr const char* kPrivacyButton = "PrivacyButton";

void buildSocialPanel(MainMenuParts& parts);

}  // namespace hp::content::menu
