#include "content/ads/ad_offers.h"
#include "content/menu/high_score_panel.h"
#include "content/menu/main_menu.h"
#include "content/menu/prize_widget.h"
#include "content/menu/social_panel.h"
#include "content/scenes/daily_challenge_card.h"
#include "content/scenes/scene_parts.h"
#include "content/scenes/video_offers.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "game/monetisation/xp_game_center.h"

namespace hp::content {

void buildMainMenuScene(Scene& scene) {
  addSceneAudio(scene);
  addAdsInitializer(scene);
  menu::MainMenuParts parts = menu::buildMainMenu(scene);
  menu::addPrizeWidget(parts);
  addFreeCoinsOffer(parts);
  // The snow park, the dearest place, can also be had for a video.
  if (parts.placeCarousel.carousel) addVideoPlaceOffer(scene, *parts.placeCarousel.carousel, kVideoUnlockedPlace);
  buildDailyChallengeCard(parts);
  menu::buildSocialPanel(parts);
  menu::buildHighScorePanel(parts);
  // An iPhone app does not quit itself.
  if (GameObject* quit = scene.find("QuitButton", true)) quit->addComponent<XPRemoveIfIos>();
}

}  // namespace hp::content
