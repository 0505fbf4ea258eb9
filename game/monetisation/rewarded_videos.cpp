/*
 * Holds at most one pending video and carries it from request to payout. A request is refused
 * while another is pending, when no video is ready or when its unlock key is not allowed;
 * otherwise the reward is recorded and the network is asked. The default placement's callback and
 * the listener methods for named placements both end in settle, which clears the record, alerts
 * the player to a failure or skip, pays for a finished video and calls afterwards last.
 */
#include "game/monetisation/rewarded_videos.h"

#include "engine/core/debug.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "engine/services/services.h"
#include "game/menukit/aaa_menu.h"
#include "game/monetisation/ad_keys.h"
#include "game/monetisation/xp_time_nagging.h"

namespace hp {

RewardedVideos::RewardedVideos(World& world) : world_(world) {
  // The services outlive this book, which listens to their ad network.
  world_.get<ServicesSystem>();
}

bool RewardedVideos::ready(const std::string& placement) const {
  AdNetwork& ads = world_.get<ServicesSystem>().ads();
  return placement.empty() ? ads.isReady() : ads.isReady(placement);
}

bool RewardedVideos::show(const std::string& placement, VideoReward reward,
                          std::function<void(ShowResult)> afterwards) {
  AdNetwork& ads = world_.get<ServicesSystem>().ads();
  const std::string shown = placement.empty() ? ads.defaultPlacement() : placement;
  if (pending_) {
    Debug::log("Rewarded video for " + reward.source + " not shown: the one for " + pending_->reward.source +
               " has not ended");
    return false;
  }
  if (!ready(placement)) {
    Debug::log("Rewarded video for " + reward.source + " not shown: no video ready on " + shown);
    return false;
  }
  // Tested before pending_ is filled, so a refused key leaves the book free for the next offer.
  if (!reward.unlockKey.empty()) {
    if (const std::string problem = adkeys::unlockKeyProblem(reward.unlockKey); !problem.empty()) {
      Debug::error("Rewarded video for " + reward.source + " not shown: it would unlock \"" + reward.unlockKey +
                   "\", but " + problem);
      return false;
    }
  }
  // Must be filled before the network is asked: a result delivered during that call would
  // otherwise find nothing waiting and be dropped, and the reward with it.
  pending_ = Pending{shown, std::move(reward), std::move(afterwards)};
  if (placement.empty()) {
    ads.showDefault([this](ShowResult result) { settle(result); });
  } else {
    ads.show(shown, this);
  }
  return true;
}

void RewardedVideos::onShowComplete(const std::string& placement, ShowResult result) {
  // A named result must match the pending placement, so a late or stray one cannot settle somebody
  // else's reward.
  if (!pending_ || pending_->placement != placement) {
    Debug::warning("Rewarded video: a result for " + placement + " that nothing waits for; ignored");
    return;
  }
  settle(result);
}

void RewardedVideos::onShowFailure(const std::string& placement, AdShowError error, const std::string& message) {
  Debug::log("Error showing Ad Unit " + placement + ": " + std::string(toString(error)) + " - " + message);
  if (!pending_ || pending_->placement != placement) return;
  // Settling as Failed also clears pending_. Without that, busy() would stay true and block later
  // videos.
  settle(ShowResult::Failed);
}

void RewardedVideos::settle(ShowResult result) {
  if (!pending_) return;  // settled already: a show pays once
  // Moved out and cleared before anything is paid, so a repeated result finds nothing to pay and
  // afterwards may already request another video.
  Pending done = std::move(*pending_);
  pending_.reset();
  Debug::log("Rewarded video for " + done.reward.source + ": " + std::string(toString(result)));
  switch (result) {
    case ShowResult::Failed:
      Services::showAlert(kSorryTitle, kFailedMessage);
      Debug::warning("The ad did not finish due to an error.");
      break;
    case ShowResult::Skipped: Services::showAlert(kSorryTitle, kSkippedMessage); break;
    case ShowResult::Finished: pay(done.reward); break;
  }
  if (done.afterwards) done.afterwards(result);
}

void RewardedVideos::pay(const VideoReward& reward) {
  if (reward.coins != 0) {
    // A failed grant ends the payout here, with no unlock, stamp, rating call or count, so the
    // timed offer's wait does not restart for coins that were not stored.
    if (!QuorvelStudio::AAAMenu::GrantCoins("a rewarded video for " + reward.source, reward.coins, reward.storeWith)) {
      return;  // the store kept nothing; the error line said why
    }
    Services::showAlert(kThanksTitle, "Thanks!!! Heres " + std::to_string(reward.coins));
    Debug::log("Rewarded video paid " + std::to_string(reward.coins) + " coins for " + reward.source);
  } else if (reward.storeWith) {
    // With no coins there is no grant for these stores to join, so they get a transaction of their
    // own.
    Prefs::transaction(reward.storeWith);
  }
  if (!reward.unlockKey.empty()) {
    Debug::log("unlocling " + reward.unlockKey);
    Prefs::setInt(reward.unlockKey, 1);
    Prefs::setString(adkeys::kJustUnlocked, reward.unlockKey);
  }
  if (reward.stampTimedVideo) XPTimeNagging::SetNewTimeReset(XPTimeNagging::PLAYER_LAST_WATCHED_REWARD_VIDEO);
  if (reward.askRating) XPTimeNagging::CallRating();
  ++videosPaid_;
}

}  // namespace hp
