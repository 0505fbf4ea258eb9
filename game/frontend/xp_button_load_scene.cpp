#include "game/frontend/xp_button_load_scene.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/ui/canvas_group.h"
#include "game/gameflow/xp_game_events.h"
#include "game/persistence/xp_settings.h"

namespace hp {

void XPButtonLoadScene::onPress() {
  Time::setTimeScale(1.0f);
  XPSettings::CurrentLevelToLoad = sceneToLoad;
  Scenes::loadSceneAsync(canLoadAdFromThisScreen ? "Ads" : "LoaderStart");
}

// Subscribed whenever the button is enabled, so a button that was hidden and shown again still
// follows the menu; the first frame catches a hub made after the button.
void XPButtonLoadScene::onEnable() { subscribe(); }
void XPButtonLoadScene::start() { subscribe(); }

void XPButtonLoadScene::subscribe() {
  if (hub_) return;
  hub_ = XPGameEvents::instance;
  if (!hub_) return;
  hub_->onItemSelectedInMenu.subscribe(this, &XPButtonLoadScene::ItemSelectedInMenu);
}

void XPButtonLoadScene::onDisable() {
  if (hub_) hub_->onItemSelectedInMenu.unsubscribe(this, &XPButtonLoadScene::ItemSelectedInMenu);
  hub_.reset();
}

void XPButtonLoadScene::ItemSelectedInMenu(bool isUnlocked) {
  Debug::log(isUnlocked ? "True" : "False");
  if (!hideIfMenuSelectedItemIsNotUnlocked) return;
  auto* group = gameObject().getComponent<CanvasGroup>();
  if (!group) {
    Debug::warning(gameObject().name() + ": no UI group to hide the button with");
    return;
  }
  group->alpha = isUnlocked ? 1.0f : 0.0f;
  group->interactable = isUnlocked;
}

}  // namespace hp
