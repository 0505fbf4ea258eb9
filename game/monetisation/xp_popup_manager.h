#pragma once
// Sharing the game once for a reward of 500 coins: the share button (XPFBPlugin) opens a popup
// (XPPopupManager) with a header, a message and YES / NO; YES opens the share page with the
// game's store link in the browser.
//
// The reward is paid only when the share page could be opened, and then at once: the "Facebook"
// flag and the coins are stored in one transaction, so leaving the screen cannot lose the reward
// and it cannot be paid twice. The store link is percent-encoded into the share address. On the
// desktop, sharing also saves a picture of the last run (or, without one, of the screen) in the
// save's folder.
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace hp {

class CanvasGroup;
class Text;

class XPPopupManager : public Component {
 public:
  static inline Ref<XPPopupManager> Instance;

  static constexpr const char* kSharedKey = "Facebook";
  static constexpr const char* kFacebook = "FB";
  static constexpr int kShareReward = 500;
  static constexpr const char* kThanksTitle = "Thanks for sharing!";
  static constexpr const char* kThanksMessage = "Your reward has been added";
  static constexpr const char* kFailedTitle = "HEY!";
  static constexpr const char* kFailedMessage =
      "The share page could not be opened. Nothing was shared; try again later.";
  /// The source named in the payout log ("Prize paid 500 coins for Share").
  static constexpr const char* kPrizeSource = "Share";

  /// The popup; its object is shown and hidden.
  Ref<CanvasGroup> popUp;
  Ref<Text> headerText;
  Ref<Text> messageText;
  /// The share page; the shared link is appended to it.
  std::string fbUrl;
  /// The link shared from iOS and every platform but Android, and the one shared from Android.
  std::string IOSFBLink;
  std::string AndroidFBLink;

  XPPopupManager();

  /// The first live one becomes the instance; a second destroys its own object.
  void awake() override;

  void ShowPopUp(const std::string& header, const std::string& message);
  /// The popup's YES (with the social type): shares when it is "FB"; hides the popup.
  void YesButtonPressed(const std::string& name);
  void NoButtonPressed(const std::string& type);
  /// Opens the share page and, once it is open, pays the reward. Does nothing once shared or
  /// without a share page.
  void ShareFacebook();
  /// Pays the reward with the flag, thanks the player and saves the run's picture.
  void AwardSocial();

  /// Whether the player has shared (the flag is 1).
  static bool hasShared();
  /// The share address: `fbUrl` followed by the platform's link, percent-encoded.
  std::string shareAddress() const;

  static std::string defaultShareUrl();
  static std::string defaultStoreLink();

 private:
  void hide();
  void savePicture();
};

/// The share button: shows the popup, and removes its own object for good once shared.
class XPFBPlugin : public Component {
 public:
  std::string header = "get 500 reward";
  std::string message = "sharing on social media really helps us. thank you for being so kind.";
  /// Which network; only "FB" is handled.
  std::string socialType = "FB";

  void ShowPopUp();
  void update() override;
};

}  // namespace hp
