#pragma once
// The carousel's main button and its buy panel. While the model on show is locked the button
// reads "Buy" and opens the buy panel; otherwise it reads the scene's caption and confirms the
// model as the menu's choice, and the world menu moves on. A purchase goes through the menu kit:
// the same bought flag and choice the menu screens use, so what is bought here is owned there
// and reaches the next run. After a purchase the celebration object shows for 5 seconds.
//
// One controller serves every button of its panel (main button, Buy, No, OK), so they share one
// buy mode; buttons are told apart by their exact names.
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/frontend/menu_script.h"

namespace hp {

class Button;
class Stats;
class XPMenuWorldManager;

class MenuButtonController : public Component {
 public:
  static constexpr float kCelebrationSeconds = 5.0f;

  MenuType menuType = MenuType::player;
  /// Found on "Menu_Manager" when not set.
  Ref<MenuScript> menuScript;
  Ref<XPMenuWorldManager> xpMenuWorldManager;
  /// Caption while the model on show can be chosen.
  std::string activeButtonText = "OK";
  Ref<GameObject> panelBuy;
  Ref<GameObject> panelLocked;
  Ref<GameObject> panelCancel;
  Ref<GameObject> effects;
  /// The buy (or, after a refusal, the cancel) panel is open; the main button waits meanwhile.
  bool inBuyMode = false;

  /// The main button; found on the controller's own object when not set.
  Ref<Button> mainButton;
  /// Exact names of the buttons this controller tells apart.
  std::string mainButtonName = "MenuButton";
  std::string buyButtonName = "Buy";
  std::string noButtonName = "No";
  std::string okButtonName = "OK";

  void ButtonClicked(GameObject& g);
  /// Buys the model on show; true when bought.
  bool BuyItem();
  Routine PlayEffect();

  /// The Stats of the model on show, its lock state read afresh; null when it has none.
  Stats* shownStats() const;

  void awake() override;
  void update() override;

 private:
  void mainPressed();
  void confirm();
  void openPanel(const Ref<GameObject>& panel);
  void closePanel(const Ref<GameObject>& panel);
  void setCaption(const std::string& caption);
  void lockPaging();

  Ref<GameObject> closingBuy_;
  Ref<GameObject> closingCancel_;
};

}  // namespace hp
