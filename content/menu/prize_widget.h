#pragma once
// The home panel's free prize: a card counting down to the next prize, with its FREE PRIZE button
// once one is due, and the popup that names the amount: COLLECT, CLOSE, and a video that doubles
// it. The amounts are the economy's (economy::freePrizes).
namespace hp {
class XPPanelPrize;
}

namespace hp::content::menu {

struct MainMenuParts;

inline constexpr const char* kFreePrizeButton = "FreePrizeButton";
inline constexpr const char* kPrizeCollectButton = "PrizeCollectButton";
inline constexpr const char* kPrizeCloseButton = "PrizeCloseButton";
inline constexpr const char* kPrizeDoubleButton = "PrizeDoubleButton";

XPPanelPrize& addPrizeWidget(MainMenuParts& parts);

}  // namespace hp::content::menu
