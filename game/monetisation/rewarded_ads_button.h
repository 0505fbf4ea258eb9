#pragma once
// The rewarded-video button of the menus and the prize panel. Every frame it sets its own
// caption and availability; a press shows the video, and a video watched to the end pays the
// prize (through RewardedVideos, so the prize is paid once and is not lost if the button's
// scene goes first). Three kinds of offer:
//   TIMED  free coins once every XPTimeNagging::minRewardVideoTimeInMinutes, counting down;
//   PRIZE  the prize panel's offer to double a prize;
//   NOW    coins at once.
// After each show it loads its placement again, so it can be offered again in the same scene.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/services/ad_network.h"

namespace hp {

class Button;
class GameObject;
class Text;

enum class VideoType { TIMED = 0, PRIZE = 1, NOW = 2 };

class RewardedAdsButton : public Component, public AdLoadListener, public AdEventListener {
 public:
  static constexpr const char* kPrizeCaption = "Watch an ad to X2 Prize?";
  static constexpr const char* kNoVideoCaption = "No Video Sorry!";
  static constexpr const char* kComeBackCaption = "PLEASE COME BACK LATER FOR REWARD";
  static constexpr const char* kCountdownCaption = "REWARD AVAILABLE IN ";

  std::string _androidAdUnitId = "Rewarded_Android";
  std::string _iOsAdUnitId = "Rewarded_iOS";
  /// The placement in use, chosen on creation by the platform.
  std::string _adUnitId;
  /// Found on creation: the button on this object and the first text below it.
  Ref<Button> myButton;
  Ref<Text> buttonText;
  VideoType videoType = VideoType::TIMED;
  std::int32_t currentPrize = 0;
  /// When not empty, one of them is drawn as the prize on creation.
  std::vector<std::int32_t> prizes;
  /// Switched off once a video's result has been handled.
  Ref<GameObject> parent;
  /// The prize panel the offer belongs to: a reward from it counts towards the rating prompt.
  Ref<Component> prizePanel;
  /// A finished video only closes `parent` and pays nothing.
  bool continueGameOnReward = false;
  /// Stored together with the coins when the video pays (see VideoReward::storeWith).
  std::function<void()> storeWithReward;
  int fontSizeA = 30;
  int fontSizeB = 12;

  /// The button whose video was asked for last.
  static inline Ref<GameObject> currentAdButtonPressed;

  void awake() override;
  void onDestroy() override;
  void update() override;

  /// The button's click: shows the video.
  void ShowRewardedVideo();
  void GetPrizesIfArray();
  /// Native alerts titled "HEY!" and "Thanks!".
  static void ShowPopUp(const std::string& message);
  static void ShowPopUpVideoWatched(const std::string& message);

  void onAdFailedToLoad(const std::string& placement, AdLoadError error, const std::string& message) override;
  void onAdReady(const std::string& placement) override;

 private:
  void afterVideo(ShowResult result);
  void setCaption(const std::string& text, int size);
  bool placementReady() const;
};

}  // namespace hp
