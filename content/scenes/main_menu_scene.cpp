#include "content/ads/ad_offers.h"
#include "content/menu/main_menu.h"
#include "content/scenes/daily_challenge_card.h"
#include "content/scenes/scene_parts.h"
#include "content/scenes/video_offers.h"

namespace hp::content {

void buildMainMenuScene(Scene& scene) {
  addSceneAudio(scene);
  addAdsInitializer(scene);
  menu::MainMenuParts parts = menu::buildMainMenu(scene);
  addFreeCoinsOffer(parts);
  // The snow park, the dearest place, can also be had for a video.
  if (parts.placeCarousel.carousel) addVideoPlaceOffer(scene, *parts.placeCarousel.carousel, kVideoUnlockedPlace);
  buildDailyChallengeCard(parts);
}

}  // namespace hp::content
