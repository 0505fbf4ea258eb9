/*
 * Lets an entry be unlocked, or coins be earned, through RewardedAds. LockedItem settles its key
 * once on creation and then rereads the stored flag on each update, so an unlock paid by
 * RewardedVideos appears without a callback to the widget.
 */
#include "game/monetisation/video_widgets.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "game/monetisation/ad_keys.h"
#include "game/monetisation/rewarded_ads.h"

namespace hp {

void LockedItem::awake() {
  lockedName = gameObject().name();
  if (const std::string problem = adkeys::unlockKeyProblem(lockedName); !problem.empty()) {
    Debug::error("LockedItem: \"" + lockedName + "\" cannot be an unlock key (" + problem + "); it stays locked");
    keyRefused_ = true;
    return;
  }
  if (unlockedAtStart) Prefs::setInt(lockedName, 1);
  if (Prefs::hasKey(adkeys::kJustUnlocked)) {
    const std::string just = Prefs::getString(adkeys::kJustUnlocked, "");
    if (just.empty()) {
      // An older save's plain flag names no entry: nothing to show it on.
      Prefs::deleteKey(adkeys::kJustUnlocked);
    } else if (just == lockedName) {
      // Deleting the key as it is claimed makes the mark appear once. Entries with other names
      // leave it in place for the one it names.
      justUnlocked = true;
      Prefs::deleteKey(adkeys::kJustUnlocked);
      Debug::log(lockedName + " was just unlocked");
    }
  }
}

void LockedItem::update() {
  Button* video = buyButton.get();
  Button* level = levelButton.get();
  // Only a stored 1 counts as unlocked, and a refused key stays locked whatever its name holds.
  unlocked = !keyRefused_ && Prefs::getInt(lockedName, 0) == 1;
  canShowVid = !keyRefused_ && !unlocked && RewardedAds::videoReady();
  if (video) video->gameObject().setActive(canShowVid);
  if (level) level->setInteractable(unlocked);
}

void LockedItem::PlayVID() {
  if (keyRefused_ || unlocked) return;
  RewardedAds::ShowWatchAdvertForUnlock(lockedName);
}

void UnlockForCash::PlayVID() { RewardedAds::ShowWatchAdvertForCoins(coins); }

}  // namespace hp
