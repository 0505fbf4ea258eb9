#pragma once
// The menu on keys and pads, through the navigation actions as the player has them bound: left
// and right page the screen on show (up, down and Tab switch its tabs), press (Enter, a pad's
// south) presses what the screen offers (Buy or Select, otherwise the step's Next or Play), and
// back (Escape, east) goes back a step or closes the open dialog. Every key acts through the same
// buttons a click would press, so sounds, logs and recordings are the same.
//
// On the steps and in the dialogs these keys are the screen's own and the UI's focus navigation
// stays off; on the home screen and the side panels the focus moves from button to button, and
// press on the home screen plays until the player has moved the focus.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "game/frontend/xp_menu_world_manager.h"

namespace QuorvelStudio {
class AAAMenuManager;
class AAAMenuScreen;
}  // namespace QuorvelStudio

namespace hp {
class MenuButtonController;
}

namespace hp::content::menu {

class MenuKeys : public Component {
 public:
  struct Step {
    Menus menu = Menus::HOME;
    /// The screens of the step; the active one is on show (more than one: tabs).
    std::vector<Ref<QuorvelStudio::AAAMenuScreen>> screens;
    /// Tab buttons in the order of `screens`.
    std::vector<Ref<GameObject>> tabs;
    /// What Enter presses when the item needs no buying or choosing.
    Ref<GameObject> confirm;
    /// A carousel step (no screens): its arrows are the carousel's own; while its buy or cancel
    /// panel is open, Enter takes the panel's first answer and Escape its way out.
    Ref<MenuButtonController> carousel;
  };

  Ref<XPMenuWorldManager> worldMenu;
  Ref<QuorvelStudio::AAAMenuManager> kit;
  Ref<GameObject> homeConfirm;
  std::vector<Step> steps;

  void awake() override;
  void onDestroy() override;
  void update() override;
  /// The screen on show answers the keys itself (a step or a dialog).
  bool claimsKeys() const;

 private:
  void press(GameObject* button);
  void pressNamed(GameObject& root, const std::string& name);
  void dialogKeys(GameObject& dialog);
  void stepKeys(Step& step, bool left, bool right, bool up, bool down, bool enter);
  /// Keys for an open carousel panel; false when none is open.
  bool carouselPanelKeys(Step& step, bool enter, bool escape);

  int blocker_ = 0;
};

}  // namespace hp::content::menu
