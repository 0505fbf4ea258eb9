#pragma once
// Switches the main menu's panels (home, rider choice, items, place choice, settings, social,
// high scores) in
// answer to named buttons, keeps track of the menu on show and starts the game once the last
// choice is confirmed. A panel shows by restarting its tween animation and hides by playing it
// backwards; once hidden it is deactivated, so its buttons and screens are gone with it.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace hp {

class TweenAnimation;

enum class Menus : int {
  HOME = 0,
  SETTINGS = 1,
  PLAYER = 2,
  ITEMS = 3,
  WORLD = 4,
  SOCIAL = 5,
  GEAR = 6,
  HIGH_SCORES = 7
};

class XPMenuWorldManager : public Component {
 public:
  Menus currentMenu = Menus::HOME;
  bool showPlayerChoice = true;
  bool showItemsChoice = true;
  bool showLevelChoice = true;
  Ref<TweenAnimation> mainMenu;
  Ref<TweenAnimation> optionsButton;
  Ref<TweenAnimation> settingsButtonsHolder;
  Ref<TweenAnimation> playerMenu;
  Ref<TweenAnimation> itemsMenu;
  Ref<TweenAnimation> levelMenu;
  Ref<TweenAnimation> playerOptions;
  Ref<TweenAnimation> playerSocialMedia;
  /// The gear shop, a side panel of the home screen ("GearButton", "GearCloseButton").
  Ref<TweenAnimation> playerGear;
  /// The best runs, a side panel of the home screen ("HighScoreButton", "HighScoreCloseButton").
  Ref<TweenAnimation> playerHighScores;
  Ref<GameObject> playerMenu3D;
  Ref<GameObject> levelMenu3D;

  /// Acts on the clicked object's name; other names do nothing.
  void ButtonClicked(GameObject& g);
  /// "ChoosePlayerOK", "ChooseItemOK" or "ChooseLevelOK"; other names do nothing.
  void ButtonClickedWithName(const std::string& name);
  void LoadGame();
  /// One step back from the menu on show (Escape): a choice goes back to the one before it, a
  /// side panel back home. False on the home panel, where there is nothing to go back to.
  bool Back();

  void update() override;

 private:
  void act(const std::string& buttonName);
  void show(const Ref<TweenAnimation>& panel);
  void hide(const Ref<TweenAnimation>& panel);
  void set3D(const Ref<GameObject>& stage, bool shown);
  void goHome();
  void showPlayers();
  void showItems();
  void showLevels();

  std::vector<Ref<TweenAnimation>> hiding_;
};

}  // namespace hp
