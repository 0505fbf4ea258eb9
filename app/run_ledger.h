#pragma once
// Counts the runs a session plays and the coins they earn, the rewarded videos paid and the
// interstitials shown, every coin the game grants or spends, and the runs recorded and replays
// watched, for soak checks: at the end of a long autoplay the stored balance must equal the
// coins granted (the runs', the videos' and the prizes') minus the coins spent in the menu,
// every run must have been recorded, and every replay watched must have ended as its run did.
#include <cstdint>

namespace hp {
class World;
}

namespace hp::app {

class RunLedger {
 public:
  RunLedger();
  ~RunLedger();
  RunLedger(const RunLedger&) = delete;
  RunLedger& operator=(const RunLedger&) = delete;

  int runs() const { return runs_; }
  /// The coins the runs earned.
  std::int64_t coins() const { return coins_; }
  /// Every coin added to the balance, and every coin taken from it.
  std::int64_t granted() const { return granted_; }
  std::int64_t spent() const { return spent_; }
  int purchases() const { return purchases_; }
  /// Rewarded videos watched to the end and paid, and the coins they paid.
  int videosPaid() const { return videosPaid_; }
  std::int64_t videoCoins() const { return videoCoins_; }
  /// Interstitials the house-ad network opened.
  int interstitials() const { return interstitials_; }
  /// Runs recorded for a replay; replays watched to their end, and those that ended otherwise
  /// than the recording (which must never happen); replays skipped.
  int runsRecorded() const { return runsRecorded_; }
  int replaysWatched() const { return replaysWatched_; }
  int replaysOffTheirRecording() const { return replaysOff_; }
  int replaysSkipped() const { return replaysSkipped_; }
  /// Prizes paid (the free prize, the loading-screen prize, the share reward) and their coins.
  int prizes() const { return prizes_; }
  std::int64_t prizeCoins() const { return prizeCoins_; }

 private:
  std::uint64_t sink_;
  std::uint64_t moves_;
  std::int64_t granted_ = 0;
  std::int64_t spent_ = 0;
  int purchases_ = 0;
  int runs_ = 0;
  std::int64_t coins_ = 0;
  int videosPaid_ = 0;
  std::int64_t videoCoins_ = 0;
  int interstitials_ = 0;
  int runsRecorded_ = 0;
  int replaysWatched_ = 0;
  int replaysOff_ = 0;
  int replaysSkipped_ = 0;
  int prizes_ = 0;
  std::int64_t prizeCoins_ = 0;
};

}  // namespace hp::app
