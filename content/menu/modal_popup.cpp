#include "content/menu/modal_popup.h"

#include <algorithm>

#include "content/menu/menu_ui.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/input/navigation.h"
#include "engine/ui/focus_navigator.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event_system.h"

namespace hp::content::menu {

using namespace ui;

void ModalPopup::onEnable() {
  shown_.push_back(this);
  // The focus navigation (arrows, a pad) starts on the confirming button, and its back action
  // (Escape, a pad's east) presses the cancelling one.
  if (GameObject* yes = confirm.get()) {
    if (auto* selectable = yes->getComponent<Selectable>()) selectable->focusFirst = true;
  }
  if (GameObject* no = cancel.get()) {
    if (auto* selectable = no->getComponent<Selectable>()) selectable->cancelsPanel = true;
  }
}

void ModalPopup::onDisable() {
  std::erase_if(shown_, [this](const Ref<ModalPopup>& p) { return !p || p.get() == this; });
}

bool ModalPopup::anyOpen() {
  std::erase_if(shown_, [](const Ref<ModalPopup>& p) { return !p; });
  for (const Ref<ModalPopup>& p : shown_) {
    if (p->isActiveAndEnabled()) return true;
  }
  return false;
}

void ModalPopup::press(const Ref<GameObject>& button) {
  GameObject* target = button.get();
  if (target && target->activeInHierarchy()) gameObject().world().get<UiEventSystem>().click(*target);
}

void ModalPopup::update() {
  World& world = gameObject().world();
  // What the focus navigation pressed this frame is done; the same press must not act twice.
  if (const auto* focus = world.find<FocusNavigator>(); focus && focus->actedThisFrame()) return;
  const NavigationActions& nav = world.get<NavigationActions>();
  if (nav.fired(NavCommand::Cancel)) {
    press(cancel);
  } else if (nav.fired(NavCommand::Submit)) {
    press(confirm);
  }
}

PopupFrame popupFrame(Scene& scene, Transform& parent, const std::string& name, Vec2 size) {
  GameObject& root = fill(scene, name, parent);
  // The backdrop is the popup's own image: a press beside the card lands on it, not behind.
  paint(root, 0x000000, 0.55f);
  GameObject& body = box(scene, name + "Card", root.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
  paint(body, palette::kCard, 1, 18);
  // A rim of the accent, so the popup stands apart from the panels under it.
  GameObject& rim = box(scene, name + "Rim", body.transform(), {0.5f, 0}, {0.5f, 0}, {0, 0}, {size.x, 6});
  paint(rim, colors::kAccent, 1, 3).raycastTarget = false;
  PopupFrame frame;
  frame.popup = &root.addComponent<ModalPopup>();
  frame.card = &body.transform();
  root.setActive(false);
  return frame;
}

}  // namespace hp::content::menu
