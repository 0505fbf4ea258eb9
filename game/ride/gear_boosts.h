#pragma once
// The gear bought in the shop, used during a run: each boost adds its bonus, in percent, to the
// points of every trick held while it lasts. A boost has so many uses per run, lasts its
// duration and then cools down before it can be used again. Its numbers are its shop item's,
// read from the item's stored keys when the run starts ("item_" + name + "_startingAmount",
// "_duration", "_cooldown", "_damage"), so every upgrade bought shows in the next run.
//
// A boost is used with its action's binding (1, 2, 3 unless rebound) or through Use (the
// on-screen button), only while a run is on and not paused. Its clocks run in game time, so a pause stops them.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "game/controls/control_settings.h"

namespace hp {

enum class BoostState { Ready, Active, Cooling, Spent };

struct GearBoost {
  /// The shop item whose stored values the boost takes.
  std::string itemName;
  std::string displayName;
  /// What the player presses for it; none: only its card uses it.
  std::optional<RideAction> action;
  // The item's values when nothing is stored yet (the shop's own defaults).
  std::int32_t uses = 3;
  float duration = 5;
  float cooldown = 5;
  /// Percent added to trick points while active.
  float bonusPercent = 20;
  bool resetUsesEveryRun = true;

  // During the run.
  std::int32_t usesLeft = 0;
  BoostState state = BoostState::Ready;
  /// Seconds of the boost, or of its cooldown, still to run.
  float timeLeft = 0;
};

class GearBoosts : public Component {
 public:
  std::vector<GearBoost> boosts;
  /// Raised with the boost's index each time one starts.
  Event<std::size_t> used;

  /// Takes every boost's numbers from its shop item's stored keys and fills its uses.
  void loadFromShop();
  /// Starts the boost when it is ready and a run is on; false otherwise.
  bool Use(std::size_t index);
  bool UseNamed(const std::string& itemName);
  /// The sum of the active boosts' bonuses, in percent.
  float bonusPercent() const;
  /// Points of `points` with the active boosts' bonus added, rounded up.
  std::int32_t boosted(float points) const;

  void start() override;
  void update() override;

 private:
  static bool runOn();
  void tick(GearBoost& boost, float dt);
};

}  // namespace hp
