#include "content/autoplay/retention_pilot.h"

#include "content/menu/prize_widget.h"
#include "content/menu/social_panel.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "game/frontend/xp_menu_world_manager.h"
#include "game/monetisation/xp_popup_manager.h"

namespace hp::content {

namespace {

bool usable(const World& world, const char* name) {
  const GameObject* object = world.findObject(name);
  const Button* button = object ? object->getComponent<Button>() : nullptr;
  return button && button->isInteractableNow();
}

bool shown(const World& world, const char* name) { return world.findObject(name) != nullptr; }

}  // namespace

void RetentionPilot::reset(bool lastRunWasBest) {
  planned_ = false;
  lastRunWasBest_ = lastRunWasBest;
  continueAt_ = -1;
}

void RetentionPilot::click(InputSystem& input, const char* name) {
  input.sendUiCommand({UiCommand::Kind::Click, name});
}

bool RetentionPilot::step(World& world, InputSystem& input, double now) {
  Rng& rng = rng_;
  if (now < waitUntil_) return true;
  auto* worldMenu = world.findObjectOfType<XPMenuWorldManager>();
  if (!worldMenu) return false;
  if (!planned_) {
    planned_ = true;
    // A new best is worth a look at the table; otherwise now and then.
    lookAtScores_ = lastRunWasBest_ || rng.value() < 0.15f;
    share_ = !XPPopupManager::hasShared() && rng.value() < 0.5f;
    // Now and then it rides first, and the prize comes on the loading screen instead.
    collectPrize_ = rng.value() < 0.7f;
  }
  auto pressed = [&](const char* name, float least, float most) {
    click(input, name);
    waitUntil_ = now + rng.range(least, most);
    return true;
  };

  // The free prize's popup: mostly collected, now and then doubled, now and then closed.
  if (shown(world, "PrizePopup")) {
    const float pick = rng.value();
    if (pick < 0.25f && usable(world, menu::kPrizeDoubleButton)) return pressed(menu::kPrizeDoubleButton, 1.0f, 2.0f);
    if (pick > 0.92f) return pressed(menu::kPrizeCloseButton, 0.6f, 1.2f);
    return pressed(menu::kPrizeCollectButton, 0.6f, 1.2f);
  }
  if (shown(world, "SharePopup")) {
    return pressed(rng.value() < 0.85f ? menu::kShareYesButton : menu::kShareNoButton, 0.8f, 1.5f);
  }

  switch (worldMenu->currentMenu) {
    case Menus::HOME:
      if (collectPrize_ && usable(world, menu::kFreePrizeButton)) return pressed(menu::kFreePrizeButton, 0.8f, 1.4f);
      if (lookAtScores_) {
        lookAtScores_ = false;
        return pressed("HighScoreButton", 1.5f, 2.5f);
      }
      if (share_) return pressed("SocialMediaButton", 0.8f, 1.4f);
      return false;
    case Menus::SOCIAL:
      if (share_ && usable(world, menu::kShareButton)) {
        share_ = false;
        return pressed(menu::kShareButton, 0.8f, 1.4f);
      }
      share_ = false;
      return false;  // the menu pilot closes the panel
    default: return false;
  }
}

bool RetentionPilot::loadingPrize(World& world, InputSystem& input, double now) {
  if (!usable(world, "PrizeContinueButton")) {
    continueAt_ = -1;
    return false;
  }
  // Long enough to see the amount come up.
  if (continueAt_ < 0) continueAt_ = now + rng_.range(2.5f, 4.0f);
  if (now >= continueAt_) {
    click(input, "PrizeContinueButton");
    continueAt_ = now + 2;
  }
  return true;
}

}  // namespace hp::content
