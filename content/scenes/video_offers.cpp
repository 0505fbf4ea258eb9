#include "content/scenes/video_offers.h"

#include "content/ads/ad_offers.h"
#include "content/hud/ui_pieces.h"
#include "content/menu/main_menu.h"
#include "content/menu/menu_ui.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/frontend/menu_script.h"
#include "game/menukit/aaa_menu.h"
#include "game/monetisation/rewarded_ads.h"
#include "game/monetisation/rewarded_ads_button.h"
#include "game/monetisation/video_widgets.h"
#include "game/persistence/preference_keys.h"

namespace hp::content {

using namespace ui;

void addFreeCoinsOffer(menu::MainMenuParts& parts) {
  Scene& scene = *parts.scene;
  GameObject& widget = menu::addHomeWidget(parts, "FreeCoinsCard", 112);
  Image& card = paint(widget, menu::palette::kCard, 0.88f, 16);
  card.raycastTarget = false;
  label(box(scene, "FreeCoinsTitle", widget.transform(), {0, 0}, {0, 0}, {18, 8}, {320, 28}),
        "FREE COINS FOR A SHORT VIDEO", 18, TextAlignment::MiddleLeft, colors::kMuted, true);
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

void addRunOverVideoOffer(Scene& scene, GameObject& winMenu) {
  ConstructionScope scope(scene.world());
  Button& pressable = button(scene, kRunOverVideoButton, winMenu.transform(), {0.5f, 0.5f}, {0.5f, 0}, {0, 250},
                             {520, 58}, "", 0x7b4fd1, {});
  auto& offer = pressable.gameObject().addComponent<RewardedAdsButton>();
  offer.videoType = VideoType::NOW;
  offer.currentPrize = kRunOverVideoPrize;
  offer.fontSizeA = 24;
  offer.fontSizeB = 20;
  // Says what the coins are for; made after the caption, which is the first text of the button.
  label(box(scene, "RunOverVideoNote", pressable.transform(), {0, 0.5f}, {0, 0.5f}, {20, 0}, {150, 40}),
        "WATCH A VIDEO", 16, TextAlignment::MiddleLeft, 0xe8dcff, true);
  // The caption keeps to the middle, clear of the note on either side, so larger text grows each
  // into its own room; one line, as wide as its words where those are wider.
  if (GameObject* caption = scene.find(std::string(kRunOverVideoButton) + "Label", true)) {
    if (auto* rect = caption->getComponent<RectTransform>()) rect->sizeDelta.x = -2 * (20 + 150 + 5);
    if (auto* text = caption->getComponent<Text>()) text->wrap = false;
  }
  // One video per run: the offer goes once watched (or skipped).
  offer.parent = &pressable.gameObject();
}

std::string videoUnlockKey(const std::string& place) { return "VideoUnlock_" + place; }

void VideoPlaceOffer::update() {
  const std::string owned = prefkeys::menuKitKey(place);
  bool ownedByKit = Prefs::getInt(owned, 0) == 1;
  const LockedItem* unlockedBy = lock.get();
  if (unlockedBy && !ownedByKit && Prefs::getInt(videoUnlockKey(place), 0) == 1) {
    QuorvelStudio::AAAMenu::SetBoolPlayerPreference(place, true);
    QuorvelStudio::AAAMenu::SetNameOfSelectedMenuItem(std::string(prefkeys::kPlacesMenu), place);
    Debug::log(place + " unlocked by a video");
    ownedByKit = true;
  }
  const MenuScript* carousel = places.get();
  const GameObject* shown = carousel ? carousel->currentCar.get() : nullptr;
  // Offered only when a video can be watched now; the offer's own button also hides without one.
  const bool offered =
      shown && shown->name() == place && !ownedByKit && carousel->isActiveAndEnabled() && RewardedAds::videoReady();
  if (GameObject* holder = offer.get(); holder && holder->activeSelf() != offered) holder->setActive(offered);
}

VideoPlaceOffer& addVideoPlaceOffer(Scene& scene, MenuScript& places, const std::string& place) {
  GameObject* cardObject = scene.find("PlaceCard", true);
  if (!cardObject) Debug::warning("No place card; the video offer for " + place + " sits on the menu's canvas");
  Transform* canvas = scene.find("MenuCanvas", true) ? &scene.find("MenuCanvas", true)->transform() : nullptr;
  Transform& parent = cardObject ? cardObject->transform() : *canvas;

  ConstructionScope scope(scene.world());
  GameObject& holder = box(scene, "VideoOffer_" + place, parent, {0.5f, 1}, {0.5f, 1}, {0, -12}, {400, 96});
  label(box(scene, "VideoOfferNote_" + place, holder.transform(), {0.5f, 0}, {0.5f, 0}, {0, 0}, {400, 26}),
        "OR RIDE IT FOR FREE", 18, TextAlignment::MiddleCenter, colors::kMuted, true);
  GameObject& entry = box(scene, videoUnlockKey(place), holder.transform(), {0.5f, 0}, {0.5f, 0}, {0, 30}, {400, 66});
  auto& lock = entry.addComponent<LockedItem>();
  LockedItem* locked = &lock;
  Button& watch = button(scene, kUnlockByVideoButton, entry.transform(), {0.5f, 0}, {0.5f, 0}, {0, 0}, {400, 66},
                         "WATCH A VIDEO TO UNLOCK", 0x7b4fd1, [locked] { locked->PlayVID(); });
  lock.buyButton = &watch;

  auto& glue = parent.gameObject().addComponent<VideoPlaceOffer>();
  glue.places = &places;
  glue.place = place;
  glue.offer = &holder;
  glue.lock = &lock;
  holder.setActive(false);
  return glue;
}

}  // namespace hp::content
