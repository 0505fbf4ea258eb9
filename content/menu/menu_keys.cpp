#include "content/menu/menu_keys.h"

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_event_system.h"
#include "game/frontend/menu_button_controller.h"
#include "game/menukit/aaa_menu_manager.h"
#include "game/menukit/aaa_menu_screen.h"

namespace hp::content::menu {

namespace {

GameObject* findChild(GameObject& root, const std::string& name) {
  if (root.name() == name && root.activeInHierarchy()) return &root;
  for (Transform* child : root.transform().children()) {
    if (GameObject* found = findChild(child->gameObject(), name)) return found;
  }
  return nullptr;
}

}  // namespace

void MenuKeys::press(GameObject* button) {
  if (!button || !button->activeInHierarchy()) return;
  gameObject().world().get<UiEventSystem>().click(*button);
}

void MenuKeys::pressNamed(GameObject& root, const std::string& name) { press(findChild(root, name)); }

void MenuKeys::update() {
  const bool enter = Input::getKeyDown(KeyCode::Return);
  const bool escape = Input::getKeyDown(KeyCode::Escape);
  const bool left = Input::getKeyDown(KeyCode::LeftArrow);
  const bool right = Input::getKeyDown(KeyCode::RightArrow);
  const bool up = Input::getKeyDown(KeyCode::UpArrow) || Input::getKeyDown(KeyCode::Tab);
  const bool down = Input::getKeyDown(KeyCode::DownArrow);
  if (!(enter || escape || left || right || up || down)) return;

  if (kit) {
    if (GameObject* dialog = kit->openDialog()) {
      if (enter || escape) {
        if (escape) {
          pressNamed(*dialog, "CloseButton");
          pressNamed(*dialog, "PermissionCloseButton");
        } else if (GameObject* buy = findChild(*dialog, "BuyButton")) {
          press(buy);
        } else if (GameObject* ok = findChild(*dialog, "OkButton")) {
          press(ok);
        } else {
          pressNamed(*dialog, "CloseButton");
        }
      }
      return;
    }
  }
  if (!worldMenu) return;
  const Menus showing = worldMenu->currentMenu;
  if (showing == Menus::HOME) {
    if (enter) press(homeConfirm.get());
    return;
  }
  for (Step& step : steps) {
    if (step.menu == showing && carouselPanelKeys(step, enter, escape)) return;
  }
  if (escape) {
    worldMenu->Back();
    return;
  }
  for (Step& step : steps) {
    if (step.menu == showing) {
      stepKeys(step);
      return;
    }
  }
}

bool MenuKeys::carouselPanelKeys(Step& step, bool enter, bool escape) {
  MenuButtonController* carousel = step.carousel.get();
  if (!carousel || !carousel->inBuyMode) return false;
  if (enter || escape) {
    if (GameObject* buying = carousel->panelBuy.get(); buying && buying->activeInHierarchy()) {
      pressNamed(*buying, enter ? carousel->buyButtonName : carousel->noButtonName);
    } else if (GameObject* refused = carousel->panelCancel.get(); refused && refused->activeInHierarchy()) {
      pressNamed(*refused, carousel->okButtonName);
    }
  }
  return true;
}

void MenuKeys::stepKeys(Step& step) {
  if (step.screens.empty()) {
    // A carousel pages on its own arrows; Enter is the step's main button.
    if (Input::getKeyDown(KeyCode::Return)) press(step.confirm.get());
    return;
  }
  std::size_t shown = step.screens.size();
  for (std::size_t i = 0; i < step.screens.size(); ++i) {
    if (step.screens[i] && step.screens[i]->isActiveAndEnabled()) shown = i;
  }
  if (shown == step.screens.size()) return;
  QuorvelStudio::AAAMenuScreen& screen = *step.screens[shown];
  GameObject& root = screen.gameObject();
  if (Input::getKeyDown(KeyCode::LeftArrow)) pressNamed(root, "ButtonPrev");
  if (Input::getKeyDown(KeyCode::RightArrow)) pressNamed(root, "ButtonNext");
  const bool up = Input::getKeyDown(KeyCode::UpArrow) || Input::getKeyDown(KeyCode::Tab);
  const bool down = Input::getKeyDown(KeyCode::DownArrow);
  if ((up || down) && step.tabs.size() > 1) {
    const std::size_t count = step.tabs.size();
    const std::size_t next = down ? (shown + 1) % count : (shown + count - 1) % count;
    press(step.tabs[next].get());
  }
  if (!Input::getKeyDown(KeyCode::Return)) return;
  if (screen.actionForShownItem() != QuorvelStudio::AAAMenuScreen::Action::None) {
    pressNamed(root, "BuySelectButton");
  } else {
    press(step.confirm.get());
  }
}

}  // namespace hp::content::menu
