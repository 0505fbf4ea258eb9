#include "content/ads/ad_offers.h"
#include "content/menu/main_menu.h"
#include "content/menu/menu_ui.h"
#include "content/scenes/scene_parts.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/monetisation/rewarded_ads_button.h"

namespace hp::content {

using namespace ui;

namespace {

/// The timed rewarded video on the home panel: free coins every few minutes, counting down in
/// between.
void addFreeCoinsOffer(menu::MainMenuParts& parts) {
  Scene& scene = *parts.scene;
  GameObject& widget = menu::addHomeWidget(parts, "FreeCoinsCard", 112);
  Image& card = paint(widget, menu::palette::kCard, 0.88f, 16);
  card.raycastTarget = false;
  label(box(scene, "FreeCoinsTitle", widget.transform(), {0, 0}, {0, 0}, {18, 8}, {320, 28}), "FREE COINS", 18,
        TextAlignment::MiddleLeft, colors::kMuted, true);
  ConstructionScope scope(scene.world());
  Button& pressable = button(scene, kFreeCoinsButton, widget.transform(), {0, 0}, {0, 0}, {18, 40}, {324, 58}, "",
                             menu::palette::kBuy, {});
  auto& offer = pressable.gameObject().addComponent<RewardedAdsButton>();
  offer.videoType = VideoType::TIMED;
  offer.currentPrize = kFreeCoinsPrize;
  offer.fontSizeA = 26;
  offer.fontSizeB = 16;
  // The home panel's free coins are its prize: a reward counts towards the rating prompt, as
  // the prize panel's do.
  offer.prizePanel = &card;
}

}  // namespace

void buildMainMenuScene(Scene& scene) {
  addSceneAudio(scene);
  addAdsInitializer(scene);
  menu::MainMenuParts parts = menu::buildMainMenu(scene);
  addFreeCoinsOffer(parts);
}

}  // namespace hp::content
