#pragma once
// The menu on a keyboard: the arrows page the screen on show (up and down switch its tabs),
// Enter presses what the screen offers (Buy or Select, otherwise the step's Next or Play), and
// Escape goes back a step or closes the open dialog. Every key acts through the same buttons a
// click would press, so sounds, logs and recordings are the same.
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

  void update() override;

 private:
  void press(GameObject* button);
  void pressNamed(GameObject& root, const std::string& name);
  void dialogKeys(GameObject& dialog);
  void stepKeys(Step& step);
  /// Keys for an open carousel panel; false when none is open.
  bool carouselPanelKeys(Step& step, bool enter, bool escape);
};

}  // namespace hp::content::menu
