#pragma once
// The shared clock of the retention features: when something last happened, stored under named
// keys; how long ago that was; a countdown's text; the waits; and when to ask for a rating. The
// component records the first launch and every opening of the app.
//
// Elapsed times are taken between UTC instants (the stored form holds one), so a change of
// daylight-saving time or of time zone leaves every wait exact. A stored moment that cannot be
// read, or lies more than a day ahead of now, is reported and stamped afresh.
#include <cstdint>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/component.h"

namespace hp {

class XPTimeNagging : public Component {
 public:
  // Waits and thresholds (class-wide).
  static inline int minRewardVideoTimeInMinutes = 5;
  static inline int minPrizeTimeInSeconds = 900;
  static inline int timesBeforeRating = 1;
  static inline int timesHadPrizeBeforeAskReview = 3;

  // Timestamp keys.
  static constexpr const char* PLAYER_FIRST_LOADED_APP = "PLAYER_FIRST_LOADED_APP";
  static constexpr const char* PLAYER_LAST_OPENED_APP = "PLAYER_LAST_OPENED_APP";
  static constexpr const char* PLAYER_LAST_OFFERED_PRIZE = "PLAYER_LAST_OFFERED_PRIZE";
  static constexpr const char* PLAYER_LAST_WATCHED_REWARD_VIDEO = "PLAYER_LAST_WATCHED_REWARD_VIDEO";
  // Counter keys.
  static constexpr const char* PLAYER_CALL_RATING = "PLAYER_CALL_RATING";
  static constexpr const char* PLAYER_TIMES_HAD_PRIZE = "PLAYER_TIMES_HAD_PRIZE";
  // Named, and kept free, though nothing reads or writes them.
  static constexpr const char* PLAYER_LAST_WATCHED_VIDEO = "PLAYER_LAST_WATCHED_VIDEO";
  static constexpr const char* PLAYER_LAST_WATCHED_INTERSTITIAL = "PLAYER_LAST_WATCHED_INTERSTITIAL";
  static constexpr const char* PLAYER_LAST_NAGGED_SOCIAL = "PLAYER_LAST_NAGGED_SOCIAL";
  static constexpr const char* PLAYER_LAST_NAGGED_REVIEW = "PLAYER_LAST_NAGGED_REVIEW";
  static constexpr const char* PLAYER_TIME_NEXT_PRIZE = "PLAYER_TIME_NEXT_PRIZE";

  /// Local time at the last GetTimeSinceLastAction (UTC plus the local offset).
  static inline WallTime currentDate{};

  /// Stores now under the key, in the stored form (a local time's binary date as decimal text).
  static void SetNewTimeReset(const std::string& prefToCheck);
  /// Whole seconds since the stored moment (nearest, halves to even); -1 when the key is absent.
  /// A clock set back makes it negative. An unreadable or far-future moment is a warning, is
  /// stamped afresh and reads as 0.
  static int GetTimeSinceLastAction(const std::string& prefToCheck);
  /// "HH:MM:SS" of a wait, hours counting whole days too (25 hours read "25:00:00"); a wait
  /// already over reads "00:00:00".
  static std::string TimeInHoursMinsSeconds(int seconds);
  /// Seconds until the next timed rewarded video may pay out; 0 when none ever did, negative
  /// once the wait is over.
  static int GetTimeTillNextRewardVid();
  /// Counts an occasion to ask for a rating; asks the store on every (timesBeforeRating + 1)-th.
  static void CallRating();

  /// Brings the class-wide settings back to their defaults.
  static void resetForTesting();

  void start() override;
  void onApplicationPause(bool paused) override;
  void onApplicationQuit() override;
};

}  // namespace hp
