/*
 * Turns button names into panel switches. ButtonClicked and Back both go through act, while
 * ButtonClickedWithName takes the confirmations; a choice whose show flag is off is passed over in
 * both directions. `currentMenu` changes along with the panels and is what Back goes by. Hiding
 * takes two stages: hide starts the backward animation and queues the panel in `hiding_`, and
 * update deactivates it once the animation stops, so this component must keep updating for panels
 * to go away.
 */
#include "game/frontend/xp_menu_world_manager.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/scene_manager.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/canvas_group.h"
#include "game/persistence/xp_settings.h"

namespace hp {

namespace {

// A panel without a CanvasGroup is left as it is.
void setInteractable(GameObject& panel, bool interactable) {
  if (auto* group = panel.getComponent<CanvasGroup>()) group->interactable = interactable;
}

}  // namespace

void XPMenuWorldManager::show(const Ref<TweenAnimation>& panel) {
  TweenAnimation* animation = panel.get();
  if (!animation) return;
  // A panel shown again while on its way out must leave the queue, or update would deactivate it
  // as soon as its animation stops.
  std::erase(hiding_, panel);
  GameObject& object = animation->gameObject();
  object.setActive(true);
  // Undoes the block that hide put on the panel.
  setInteractable(object, true);
  animation->restart();
}

// Panels that are unset or already inactive are ignored, so a screen can hide all the others
// without knowing which one was up.
void XPMenuWorldManager::hide(const Ref<TweenAnimation>& panel) {
  TweenAnimation* animation = panel.get();
  if (!animation || !animation->gameObject().activeSelf()) return;
  // No presses on a panel on its way out.
  setInteractable(animation->gameObject(), false);
  animation->playBackwards();
  // Hiding a panel twice in a row queues it once.
  if (std::find(hiding_.begin(), hiding_.end(), panel) == hiding_.end()) hiding_.push_back(panel);
}

void XPMenuWorldManager::update() {
  // A panel played backwards to its start is deactivated: hidden panels keep no live buttons.
  std::erase_if(hiding_, [](const Ref<TweenAnimation>& panel) {
    TweenAnimation* animation = panel.get();
    // A panel destroyed while it was hiding just leaves the queue.
    if (!animation) return true;
    if (animation->isPlaying()) return false;
    animation->gameObject().setActive(false);
    return true;
  });
}

// The stages have no animation: they switch at once, while their panel may still be playing out.
void XPMenuWorldManager::set3D(const Ref<GameObject>& stage, bool shown) {
  if (GameObject* object = stage.get()) object->setActive(shown);
}

// Hides all three choice panels, so it works from any of them. The side panels are not touched
// here; their close buttons put them away.
void XPMenuWorldManager::goHome() {
  currentMenu = Menus::HOME;
  show(optionsButton);
  hide(playerMenu);
  set3D(playerMenu3D, false);
  hide(itemsMenu);
  hide(levelMenu);
  set3D(levelMenu3D, false);
  show(settingsButtonsHolder);
  show(mainMenu);
}

// Reached forwards from home and backwards from the items or the places, so the panels on both
// sides are hidden.
void XPMenuWorldManager::showPlayers() {
  currentMenu = Menus::PLAYER;
  hide(settingsButtonsHolder);
  hide(mainMenu);
  hide(itemsMenu);
  hide(levelMenu);
  set3D(levelMenu3D, false);
  show(playerMenu);
  set3D(playerMenu3D, true);
}

// The items have no 3D stage of their own, so both stages go off.
void XPMenuWorldManager::showItems() {
  currentMenu = Menus::ITEMS;
  hide(settingsButtonsHolder);
  hide(mainMenu);
  hide(playerMenu);
  set3D(playerMenu3D, false);
  hide(levelMenu);
  set3D(levelMenu3D, false);
  show(itemsMenu);
}

void XPMenuWorldManager::showLevels() {
  currentMenu = Menus::WORLD;
  hide(settingsButtonsHolder);
  hide(mainMenu);
  hide(playerMenu);
  set3D(playerMenu3D, false);
  hide(itemsMenu);
  show(levelMenu);
  set3D(levelMenu3D, true);
}

// The object's name is the command, so renaming a button in the scene means changing act as well.
void XPMenuWorldManager::ButtonClicked(GameObject& g) { act(g.name()); }

void XPMenuWorldManager::act(const std::string& name) {
  if (name == "MenuStartButton") {
    // Opens the first choice that is enabled: with the rider choice off and the items on, start
    // leads straight to the items. With all three off the game loads at once.
    if (showPlayerChoice) {
      showPlayers();
    } else if (showItemsChoice) {
      showItems();
    } else if (showLevelChoice) {
      showLevels();
    } else {
      LoadGame();
    }
  } else if (name == "SettingsButton") {
    // The side panels come in pairs of branches: opening swaps the home panel and the settings
    // buttons for one panel, and the matching close branch swaps them back.
    currentMenu = Menus::SETTINGS;
    hide(settingsButtonsHolder);
    show(playerOptions);
    hide(mainMenu);
  } else if (name == "SocialMediaButton") {
    currentMenu = Menus::SOCIAL;
    hide(settingsButtonsHolder);
    show(playerSocialMedia);
    hide(mainMenu);
  } else if (name == "GearButton") {
    currentMenu = Menus::GEAR;
    hide(settingsButtonsHolder);
    show(playerGear);
    hide(mainMenu);
  } else if (name == "GearCloseButton") {
    currentMenu = Menus::HOME;
    show(settingsButtonsHolder);
    hide(playerGear);
    show(mainMenu);
  } else if (name == "HighScoreButton") {
    currentMenu = Menus::HIGH_SCORES;
    hide(settingsButtonsHolder);
    show(playerHighScores);
    hide(mainMenu);
  } else if (name == "SettingsCloseButton") {
    currentMenu = Menus::HOME;
    show(settingsButtonsHolder);
    hide(playerOptions);
    show(mainMenu);
  } else if (name == "SocialMediaCloseButton") {
    currentMenu = Menus::HOME;
    show(settingsButtonsHolder);
    hide(playerSocialMedia);
    show(mainMenu);
  } else if (name == "HighScoreCloseButton") {
    currentMenu = Menus::HOME;
    show(settingsButtonsHolder);
    hide(playerHighScores);
    show(mainMenu);
  } else if (name == "BackFromChoosePlayerButton") {
    goHome();
  } else if (name == "BackFromItemsButton") {
    if (showPlayerChoice) {
      showPlayers();
    } else {
      goHome();
    }
  } else if (name == "BackFromLevelButton") {
    // Goes to the nearest earlier choice that is enabled, and home when there is none.
    if (showItemsChoice) {
      showItems();
    } else if (showPlayerChoice) {
      showPlayers();
    } else {
      goHome();
    }
  }
}

// Each confirmation moves on to the next enabled choice; the last one loads the game. With items
// and places both off, "ChoosePlayerOK" is already the last.
void XPMenuWorldManager::ButtonClickedWithName(const std::string& name) {
  if (name == "ChoosePlayerOK") {
    if (showItemsChoice) {
      showItems();
    } else if (showLevelChoice) {
      showLevels();
    } else {
      hide(settingsButtonsHolder);
      LoadGame();
    }
  } else if (name == "ChooseItemOK") {
    if (showLevelChoice) {
      showLevels();
    } else {
      hide(settingsButtonsHolder);
      LoadGame();
    }
  } else if (name == "ChooseLevelOK") {
    hide(settingsButtonsHolder);
    LoadGame();
  }
}

bool XPMenuWorldManager::Back() {
  // A new Menus value needs a case below: without one this stays null, and act cannot build its
  // string from a null pointer.
  const char* button = nullptr;
  switch (currentMenu) {
    case Menus::HOME: return false;
    case Menus::SETTINGS: button = "SettingsCloseButton"; break;
    case Menus::SOCIAL: button = "SocialMediaCloseButton"; break;
    case Menus::GEAR: button = "GearCloseButton"; break;
    case Menus::HIGH_SCORES: button = "HighScoreCloseButton"; break;
    case Menus::PLAYER: button = "BackFromChoosePlayerButton"; break;
    case Menus::ITEMS: button = "BackFromItemsButton"; break;
    case Menus::WORLD: button = "BackFromLevelButton"; break;
  }
  // The same as the panel's own back button, so the two cannot drift apart.
  act(button);
  return true;
}

void XPMenuWorldManager::LoadGame() {
  Debug::log("LOAFDing game,,,==");
  // The loading screen reads this name after its wait to learn which scene to load, so it is set
  // before that screen is opened.
  XPSettings::CurrentLevelToLoad = "BuildLevel1";
  Scenes::loadScene("Loader");
}

}  // namespace hp
