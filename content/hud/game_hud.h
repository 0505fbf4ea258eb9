#pragma once
// The game scene's screens: the heads-up display (score, height, trick, jump points, streak and
// big message), the desktop control hints or the touch trick buttons, the pause button and
// panel, the tutorial panel, and the game-over panel "WinMenu" with its decoration and
// feedbacks.
#include <vector>

namespace hp {
class GameObject;
class Scene;
class GearBoosts;
class ScooterController;
class UiKitButton;
class XPTutorial;
class XPUIMan;
class XPUnlockManager;
}  // namespace hp

namespace hp::content {

struct HudSetup {
  /// On-screen trick buttons instead of the key hints.
  bool touch = false;
  ScooterController* rider = nullptr;
  /// Receives one record per unlockable trick with its key hint and its touch button.
  XPUnlockManager* unlocks = nullptr;
  /// The run's boosts from the gear shop, shown as cards at the right edge; with their colours.
  GearBoosts* boosts = nullptr;
  std::vector<unsigned> boostColours;
};

struct GameHud {
  XPUIMan* hud = nullptr;
  UiKitButton* pauseButton = nullptr;
  /// The tutorial's object (its panel), active while the tutorial setting is on.
  GameObject* tutorial = nullptr;
  XPTutorial* tutorialLogic = nullptr;
  GameObject* winMenu = nullptr;
};

GameHud buildGameHud(Scene& scene, const HudSetup& setup);

}  // namespace hp::content
