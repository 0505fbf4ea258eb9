/*
 * Runs one rewarded-video offer from creation to result. Creation picks the placement, finds the
 * button and its caption, draws the prize and starts loading; after that, each update works out
 * afresh whether the button can be pressed and what it says. A press hands a VideoReward to
 * RewardedVideos, which pays it and then calls back, so that the panel closes and the next video
 * loads. The reward is copied out at the press, so destroying the button during a video costs only
 * the callback's work.
 */
#include "game/monetisation/rewarded_ads_button.h"

#include "engine/core/application.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/services/services.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/monetisation/rewarded_videos.h"
#include "game/monetisation/xp_time_nagging.h"

namespace hp {

namespace {

// Searches depth first in child order: a child's own text wins over those below it, and both win
// over later siblings. The starting object itself is not examined, so a text on it alone gives
// null.
Text* firstTextBelow(const GameObject& object) {
  for (Transform* child : object.transform().children()) {
    if (Text* text = child->gameObject().getComponent<Text>()) return text;
    if (Text* deeper = firstTextBelow(child->gameObject())) return deeper;
  }
  return nullptr;
}

}  // namespace

void RewardedAdsButton::awake() {
  _adUnitId = Application::platform() == RuntimePlatform::IOS ? _iOsAdUnitId : _androidAdUnitId;
  myButton = gameObject().getComponent<Button>();
  buttonText = firstTextBelow(gameObject());
  if (Button* button = myButton.get()) {
    button->setInteractable(placementReady());
    button->onClick.subscribe(this, &RewardedAdsButton::ShowRewardedVideo);
  } else {
    Debug::warning(gameObject().name() + ": a rewarded-video offer without a button to press");
  }
  GetPrizesIfArray();
  AdNetwork& ads = Services::ads();
  ads.load(_adUnitId, this);
  ads.addListener(this);
}

void RewardedAdsButton::onDestroy() {
  if (Button* button = myButton.get()) button->onClick.unsubscribe(this, &RewardedAdsButton::ShowRewardedVideo);
  // A world without a ServicesSystem is tolerated here, as there is then no listener to remove.
  if (auto* services = gameObject().world().find<ServicesSystem>()) services->ads().removeListener(this);
}

// RewardedVideos holds one pending video for the whole world, so a video started from another
// button makes this one unavailable too.
bool RewardedAdsButton::placementReady() const {
  return Services::ads().isReady(_adUnitId) && !World::current().get<RewardedVideos>().busy();
}

void RewardedAdsButton::GetPrizesIfArray() {
  if (prizes.empty()) return;
  currentPrize = prizes[std::size_t(Random::range(0, int(prizes.size())))];
}

void RewardedAdsButton::ShowPopUp(const std::string& message) {
  Services::showAlert(RewardedVideos::kSorryTitle, message);
}

void RewardedAdsButton::ShowPopUpVideoWatched(const std::string& message) {
  Services::showAlert(RewardedVideos::kThanksTitle, message);
}

void RewardedAdsButton::ShowRewardedVideo() {
  Debug::log("SHOW VIDEO!!!");
  currentAdButtonPressed = &gameObject();
  VideoReward reward;
  reward.source = gameObject().name();
  // With continueGameOnReward set, the reward keeps its defaults: no coins, no stamp and no
  // stores, which leaves only the callback to act.
  if (!continueGameOnReward) {
    reward.coins = currentPrize;
    reward.stampTimedVideo = true;
    reward.askRating = static_cast<bool>(prizePanel);
    reward.storeWith = storeWithReward;
  }
  // The result can arrive after this button is destroyed. The Ref then yields null and the
  // callback does nothing, where a captured raw pointer would dangle.
  const Ref<RewardedAdsButton> self = this;
  gameObject().world().get<RewardedVideos>().show(_adUnitId, reward, [self](ShowResult result) {
    if (RewardedAdsButton* button = self.get()) button->afterVideo(result);
  });
}

void RewardedAdsButton::afterVideo(ShowResult result) {
  const GameObject* pressed = currentAdButtonPressed.get();
  Debug::log("Video " + _adUnitId + " ended (" + std::string(toString(result)) + ") for " + gameObject().name() +
             ", pressed: " + (pressed ? pressed->name() : std::string("none")));
  // Reached for skipped and failed videos as well as finished ones, so the panel closes even when
  // nothing was paid.
  if (GameObject* closing = parent.get()) closing->setActive(false);
  // A shown video is used up: fetch the next one so the offer can come back.
  Services::ads().load(_adUnitId, this);
}

void RewardedAdsButton::onAdFailedToLoad(const std::string& placement, AdLoadError error, const std::string& message) {
  Debug::log("Error loading Ad Unit: " + placement + " - " + std::string(toString(error)) + " - " + message);
}

void RewardedAdsButton::onAdReady(const std::string& placement) {
  if (placement != _adUnitId) return;
  if (Button* button = myButton.get()) button->setInteractable(true);
}

void RewardedAdsButton::setCaption(const std::string& text, int size) {
  Text* caption = buttonText.get();
  if (!caption) return;
  caption->setText(text);
  caption->fontSize = float(size);
}

void RewardedAdsButton::update() {
  Button* button = myButton.get();
  if (!button) return;
  const bool ready = placementReady();
  // Readiness is applied first and the timed wait then narrows it. In the opposite order, a ready
  // placement would make the button pressable during the countdown.
  button->setInteractable(ready);
  switch (videoType) {
    case VideoType::TIMED: {
      const int wait = XPTimeNagging::GetTimeTillNextRewardVid();
      if (wait > 0) button->setInteractable(false);
      if (button->interactable()) {
        setCaption(std::to_string(currentPrize) + " Coins", fontSizeA);
      } else if (ready) {
        // Ready but not pressable leaves the timed wait as the cause, so wait is above 0 here.
        setCaption(kCountdownCaption + XPTimeNagging::TimeInHoursMinsSeconds(wait), fontSizeB);
      } else {
        setCaption(kComeBackCaption, fontSizeB);
      }
      break;
    }
    case VideoType::PRIZE:
      if (button->interactable()) {
        setCaption(kPrizeCaption, fontSizeA);
      } else {
        setCaption(kNoVideoCaption, fontSizeB);
      }
      break;
    case VideoType::NOW:
      if (button->interactable()) {
        setCaption(std::to_string(currentPrize) + " Coins", fontSizeA);
      } else {
        setCaption(kNoVideoCaption, fontSizeB);
      }
      break;
  }
}

}  // namespace hp
