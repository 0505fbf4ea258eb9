/*
 * Turns the frame's navigation commands into clicks on the menu's own buttons. Each update goes
 * through the possible owners of the keys in order of priority: the controls screen, a focus press
 * already made, a popup, an open dialog, the home screen, a carousel panel, the current step and
 * last a side panel. The first that applies ends the update, so one press is not acted on twice. A
 * blocker registered with the focus navigator reports when this component wants the keys for
 * itself.
 */
#include "content/menu/menu_keys.h"

#include "content/menu/modal_popup.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/navigation.h"
#include "engine/ui/button.h"
#include "engine/ui/focus_navigator.h"
#include "engine/ui/ui_event_system.h"
#include "game/controls/control_settings.h"
#include "game/frontend/menu_button_controller.h"
#include "game/menukit/aaa_menu_manager.h"
#include "game/menukit/aaa_menu_screen.h"

namespace hp::content::menu {

namespace {

// Depth-first search that accepts only an object active in the hierarchy. A hidden button counts
// as absent, which lets the dialog code fall from "BuyButton" to "OkButton" to "CloseButton" by
// what is visible.
GameObject* findChild(GameObject& root, const std::string& name) {
  if (root.name() == name && root.activeInHierarchy()) return &root;
  for (Transform* child : root.transform().children()) {
    if (GameObject* found = findChild(child->gameObject(), name)) return found;
  }
  return nullptr;
}

}  // namespace

// Null and inactive targets are ignored, so callers can pass on a failed lookup unchecked.
void MenuKeys::press(GameObject* button) {
  if (!button || !button->activeInHierarchy()) return;
  gameObject().world().get<UiEventSystem>().click(*button);
}

void MenuKeys::pressNamed(GameObject& root, const std::string& name) { press(findChild(root, name)); }

void MenuKeys::awake() {
  // The navigator keeps this closure, so it holds a Ref and tests it before use instead of relying
  // on a raw pointer. The returned id is needed to unregister in onDestroy.
  blocker_ = gameObject().world().get<FocusNavigator>().addBlocker(
      [self = Ref<MenuKeys>(this)] { return self && self->isActiveAndEnabled() && self->claimsKeys(); });
}

void MenuKeys::onDestroy() {
  if (auto* focus = gameObject().world().find<FocusNavigator>()) focus->removeBlocker(blocker_);
}

// Must agree with update(): a menu listed in the steps is claimed, while one that is not leaves
// the keys to the focus navigation.
bool MenuKeys::claimsKeys() const {
  if (kit && kit->openDialog()) return true;
  if (!worldMenu) return false;
  for (const Step& step : steps) {
    if (step.menu == worldMenu->currentMenu) return true;
  }
  return false;
}

void MenuKeys::update() {
  if (controls().screenOpen()) return;  // the controls screen is taking the keys
  const FocusNavigator& focus = gameObject().world().get<FocusNavigator>();
  // What the focus pressed this frame is done; the same press must not act twice.
  if (focus.actedThisFrame()) return;
  const NavigationActions& nav = gameObject().world().get<NavigationActions>();
  const bool enter = nav.fired(NavCommand::Submit);
  const bool escape = nav.fired(NavCommand::Cancel);
  const bool left = nav.fired(NavCommand::Left);
  const bool right = nav.fired(NavCommand::Right);
  const bool up = nav.fired(NavCommand::Up) || Input::getKeyDown(KeyCode::Tab);
  const bool down = nav.fired(NavCommand::Down);
  if (!(enter || escape || left || right || up || down)) return;
  // A popup over the menu answers its own keys.
  if (ModalPopup::anyOpen()) return;

  if (kit) {
    if (GameObject* dialog = kit->openDialog()) {
      if (enter || escape) {
        if (escape) {
          // Both close names are tried because either dialog may be open; the one that is not
          // found does nothing.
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
      // Leaves even when only a direction was pressed, so the menu behind an open dialog does not
      // page.
      return;
    }
  }
  if (!worldMenu) return;
  const Menus showing = worldMenu->currentMenu;
  if (showing == Menus::HOME) {
    // Until the player moves the focus, press plays.
    if (enter && !focus.showing()) press(homeConfirm.get());
    return;
  }
  // Runs before the general step handling, since there Escape would leave the step instead of
  // answering the open panel.
  for (Step& step : steps) {
    if (step.menu == showing && carouselPanelKeys(step, enter, escape)) return;
  }
  for (Step& step : steps) {
    if (step.menu == showing) {
      if (escape) {
        worldMenu->Back();
        return;
      }
      stepKeys(step, left, right, up, down, enter);
      return;
    }
  }
  // A side panel: the focus moves over its switches, and back closes it.
  if (escape && !focus.showing()) worldMenu->Back();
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
  // True for as long as buy mode lasts, even if no panel was answered, so the arrows and Tab are
  // swallowed too.
  return true;
}

void MenuKeys::stepKeys(Step& step, bool left, bool right, bool up, bool down, bool enter) {
  if (step.screens.empty()) {
    // A carousel pages on its own (through the same navigation actions); press is the step's main
    // button.
    if (enter) press(step.confirm.get());
    return;
  }
  // The list's size stands for "no screen active". If several are active, the last one wins.
  std::size_t shown = step.screens.size();
  for (std::size_t i = 0; i < step.screens.size(); ++i) {
    if (step.screens[i] && step.screens[i]->isActiveAndEnabled()) shown = i;
  }
  if (shown == step.screens.size()) return;
  QuorvelStudio::AAAMenuScreen& screen = *step.screens[shown];
  GameObject& root = screen.gameObject();
  if (left) pressNamed(root, "ButtonPrev");
  if (right) pressNamed(root, "ButtonNext");
  if ((up || down) && step.tabs.size() > 1) {
    const std::size_t count = step.tabs.size();
    // Wraps at both ends. With three tabs, up from tab 0 gives (0 + 3 - 1) % 3 = 2 and down from
    // tab 2 gives 0. Adding count first keeps the unsigned index from dropping below zero.
    const std::size_t next = down ? (shown + 1) % count : (shown + count - 1) % count;
    press(step.tabs[next].get());
  }
  if (!enter) return;
  // The item's own action goes first; the step's confirm button is pressed only when there is
  // nothing to buy or select.
  if (screen.actionForShownItem() != QuorvelStudio::AAAMenuScreen::Action::None) {
    pressNamed(root, "BuySelectButton");
  } else {
    press(step.confirm.get());
  }
}

}  // namespace hp::content::menu
