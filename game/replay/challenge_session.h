#pragma once
// While the player rides the daily challenge (from the menu's challenge button until the run is
// left for the menu), the save shows the challenge's choices, attributes and tricks instead of
// the player's own; everything else, coins included, is the save's as always.
#include <memory>
#include <optional>

#include "engine/core/system.h"
#include "game/replay/daily_challenge.h"

namespace hp {

class PrefsStore;
class World;

class ChallengeSession : public System {
 public:
  explicit ChallengeSession(World& world) : world_(world) {}
  ~ChallengeSession() override;

  /// Rides `challenge` from the next run on.
  void begin(const DailyChallenge& challenge);
  /// Back to the player's own choices.
  void end();
  bool active() const { return challenge_.has_value(); }
  const std::optional<DailyChallenge>& challenge() const { return challenge_; }

 private:
  World& world_;
  std::optional<DailyChallenge> challenge_;
  std::shared_ptr<PrefsStore> saved_;
};

}  // namespace hp
