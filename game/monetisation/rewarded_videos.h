#pragma once
// Where every rewarded video is shown and paid: one video at a time, its reward settled once,
// by this world-wide book rather than by the button or widget that offered it, so a reward is
// never lost with the screen it was offered on (a result may come after its scene is gone) and
// never paid twice.
//
//   VideoReward reward;
//   reward.source = "FreeCoinsButton";
//   reward.coins = 50;
//   reward.stampTimedVideo = true;
//   world.get<RewardedVideos>().show("Rewarded_Android", reward, [](ShowResult) { ... });
//
// Coins go through AAAMenu::GrantCoins, and every payout logs "Rewarded video paid <N> coins
// for <source>", the line the run ledger counts.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/system.h"
#include "engine/services/ad_network.h"

namespace hp {

class World;

struct VideoReward {
  /// Who offered it (an object name), for the log.
  std::string source;
  std::int32_t coins = 0;
  /// Stored as 1 when the video is watched to the end; refused when it names a key of the
  /// game's own.
  std::string unlockKey;
  /// Restarts the wait of the timed free-coins offer.
  bool stampTimedVideo = false;
  /// Counts towards the rating prompt.
  bool askRating = false;
  /// Stores made in the same transaction as the coins when the video pays (a doubled prize's
  /// stamp and index, so watching it is collecting it). Capture values, not objects: it runs
  /// when the video ends, wherever the offer's scene is by then.
  std::function<void()> storeWith;
};

class RewardedVideos : public System, public AdShowListener {
 public:
  static constexpr const char* kThanksTitle = "Thanks!";
  static constexpr const char* kSorryTitle = "HEY!";
  static constexpr const char* kFailedMessage = "Sorry Video Not Available please try again later";
  static constexpr const char* kSkippedMessage = "You must watch the whole video to gain reward";

  explicit RewardedVideos(World& world);

  /// Shows a rewarded video of `placement` (empty: the network's default placement). False,
  /// with a log line and nothing shown, while another rewarded video is on its way or when the
  /// placement has no video ready. `afterwards` hears the result once the reward is settled;
  /// capture Refs in it, not raw pointers.
  bool show(const std::string& placement, VideoReward reward, std::function<void(ShowResult)> afterwards = {});
  /// A rewarded video has been asked for and has not ended yet.
  bool busy() const { return pending_.has_value(); }
  /// Whether the placement (empty: the default one) has a video ready.
  bool ready(const std::string& placement) const;

  int videosPaid() const { return videosPaid_; }

  void onShowComplete(const std::string& placement, ShowResult result) override;
  void onShowFailure(const std::string& placement, AdShowError error, const std::string& message) override;

 private:
  struct Pending {
    std::string placement;
    VideoReward reward;
    std::function<void(ShowResult)> afterwards;
  };
  void settle(ShowResult result);
  void pay(const VideoReward& reward);

  World& world_;
  std::optional<Pending> pending_;
  int videosPaid_ = 0;
};

}  // namespace hp
