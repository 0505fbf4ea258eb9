/*
 * Shares the game once for coins: the share button fills the popup, YES opens the share address in
 * the browser, and a successful opening leads straight to the payout, the thanks and a saved
 * picture. The stored flag ties the steps together: it is checked before the page opens and again
 * before paying, and the share button polls it to remove itself. A failure to open or to pay
 * leaves the flag unset, so the player can try again.
 */
#include "game/monetisation/xp_popup_manager.h"

#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "engine/render/frame_capture.h"
#include "engine/services/leaderboard_store.h"
#include "engine/services/services.h"
#include "engine/services/web_address.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/monetisation/prize_payout.h"

#ifndef HALFPIPE_SHARE_URL
#error "HALFPIPE_SHARE_URL and HALFPIPE_STORE_URL are set by the build (game/monetisation/module.cmake)"
#endif

namespace hp {

namespace {

/// "halfpipe-run-20240331-005000.png", the local time of the share.
std::string pictureName() {
  // The time is already shifted to local, so the UTC formatter prints it as it stands and adds no
  // second offset.
  std::string when = formatUtc(Clock::localNow());  // "2024-03-31 00:50:00" of the local time
  std::string digits;
  for (const char c : when) {
    if (c >= '0' && c <= '9') digits.push_back(c);
    // Only the space between date and time becomes a hyphen; the date's own hyphens and the colons
    // drop out, leaving 20240331-005000.
    if (c == ' ') digits.push_back('-');
  }
  return "halfpipe-run-" + digits + ".png";
}

}  // namespace

std::string XPPopupManager::defaultShareUrl() { return HALFPIPE_SHARE_URL; }
std::string XPPopupManager::defaultStoreLink() { return HALFPIPE_STORE_URL; }

XPPopupManager::XPPopupManager()
    : fbUrl(defaultShareUrl()), IOSFBLink(defaultStoreLink()), AndroidFBLink(defaultStoreLink()) {}

void XPPopupManager::awake() {
  if (Instance && Instance.get() != this) {
    // The duplicate leaves before the assignment below, so Instance keeps pointing at the first
    // manager.
    destroy(gameObject());
    return;
  }
  Instance = this;
}

bool XPPopupManager::hasShared() { return Prefs::getInt(kSharedKey, 0) == 1; }

void XPPopupManager::ShowPopUp(const std::string& header, const std::string& message) {
  if (CanvasGroup* popup = popUp.get()) popup->gameObject().setActive(true);
  if (Text* text = headerText.get()) text->setText(header);
  if (Text* text = messageText.get()) text->setText(message);
}

void XPPopupManager::YesButtonPressed(const std::string& name) {
  // Any other name shares nothing, yet the popup still closes.
  if (name == kFacebook) ShareFacebook();
  hide();
}

void XPPopupManager::NoButtonPressed(const std::string&) { hide(); }

void XPPopupManager::hide() {
  if (CanvasGroup* popup = popUp.get()) popup->gameObject().setActive(false);
}

std::string XPPopupManager::shareAddress() const {
  const std::string& link = Application::platform() == RuntimePlatform::Android ? AndroidFBLink : IOSFBLink;
  // Encoding turns characters such as : / ? and & in the link into %3A %2F %3F and %26, so they
  // cannot be read as parts of the share page's own address. fbUrl must therefore end exactly
  // where the link's value begins.
  return fbUrl + percentEncode(link);
}

void XPPopupManager::ShareFacebook() {
  // Checked before the browser opens, so a repeated YES neither leaves the game nor pays.
  if (hasShared()) {
    Debug::log("Sharing: shared already; the reward is paid once");
    return;
  }
  if (fbUrl.empty()) {
    Debug::log("Sharing: no share page is set; nothing is shared");
    return;
  }
  const std::string address = shareAddress();
  Debug::log("Sharing: opening " + address);
  if (!Application::openURL(address)) {
    Debug::warning("Sharing: the share page could not be opened; nothing is stored or paid");
    Services::showAlert(kFailedTitle, kFailedMessage);
    return;
  }
  AwardSocial();
}

void XPPopupManager::AwardSocial() {
  // This method is public and can be called without ShareFacebook, so it checks the flag itself.
  if (hasShared()) return;
  // When the payout fails, the thanks and the picture are skipped too.
  if (!prizes::payPrize(kPrizeSource, kShareReward, [] { Prefs::setInt(kSharedKey, 1); })) return;
  Prefs::flush();
  Services::showAlert(kThanksTitle, kThanksMessage);
  savePicture();
}

void XPPopupManager::savePicture() {
  // The callback captures nothing, so it does not depend on this component still existing when the
  // save finishes.
  gameObject().world().get<FrameCapture>().save(pictureName(), [](bool saved, const std::string& pathOrReason) {
    if (saved) Debug::log("Sharing: the run's picture is in " + pathOrReason);
  });
}

void XPFBPlugin::ShowPopUp() {
  XPPopupManager* popups = XPPopupManager::Instance.get();
  if (!popups) {
    Debug::warning(gameObject().name() + ": no popup manager to share through");
    return;
  }
  popups->ShowPopUp(header, message);
}

void XPFBPlugin::update() {
  // Polling also covers later sessions: with the flag already stored, the button's first update
  // destroys it.
  if (socialType == XPPopupManager::kFacebook && XPPopupManager::hasShared()) destroy(gameObject());
}

}  // namespace hp
