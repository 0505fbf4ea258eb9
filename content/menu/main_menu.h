#pragma once
// The "MainMenu" scene: the home panel, the three steps of the run's choice (rider and scooter,
// tricks, place), the settings, social and high-score panels, the buy dialogs and the menu's keys.
//
// Other parts of the game add to it through MainMenuParts: a widget on the home panel is one
// call to addHomeWidget, a panel's body is a transform to build into.
#include <string>

#include "content/menu/place_carousel.h"
#include "engine/core/math.h"

namespace hp {
class Button;
class GameObject;
class Scene;
class Transform;
class XPMenuItemManager;
class XPMenuWorldManager;
}  // namespace hp

namespace QuorvelStudio {
class AAAMenuManager;
class AAAMenuScreen;
}  // namespace QuorvelStudio

namespace hp::content::menu {

class SettingsPanel;

struct MainMenuParts {
  Scene* scene = nullptr;
  Transform* canvas = nullptr;
  /// The column of widgets on the home panel's right (the next run's card first).
  Transform* homeWidgets = nullptr;
  float homeWidgetsUsed = 0;
  /// The settings panel: a row is one call on it (`addSetting`, `addSwitch`, `addVolume`,
  /// `addChoice`, `addButton`, in the section last named with `section`).
  SettingsPanel* settings = nullptr;
  /// The settings' "GAME" section, and the social and high-score panels' bodies below their
  /// titles (the high scores' is 660 by 380).
  Transform* settingsBody = nullptr;
  Transform* socialBody = nullptr;
  Transform* highScoresBody = nullptr;
  XPMenuWorldManager* worldMenu = nullptr;
  XPMenuItemManager* gear = nullptr;
  QuorvelStudio::AAAMenuManager* kit = nullptr;
  QuorvelStudio::AAAMenuScreen* players = nullptr;
  QuorvelStudio::AAAMenuScreen* scooters = nullptr;
  QuorvelStudio::AAAMenuScreen* tricks = nullptr;
  /// The place step's carousel and its main button.
  PlaceCarousel placeCarousel;
};

MainMenuParts buildMainMenu(Scene& scene);

/// A button that hands its own object to the world menu when clicked ("SettingsButton" ...).
Button& worldButton(Scene& scene, XPMenuWorldManager& worldMenu, const std::string& name, Transform& parent,
                    Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size, const std::string& text, unsigned rgb);

/// A box `height` canvas units tall at the bottom of the home panel's widget column (360 wide),
/// for a widget to be built into.
GameObject& addHomeWidget(MainMenuParts& parts, const std::string& name, float height);

}  // namespace hp::content::menu
