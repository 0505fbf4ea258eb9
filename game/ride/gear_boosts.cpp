/*
 * Runs each boost through Ready, Active and Cooling, then back to Ready or on to Spent when no
 * uses remain. Loading sets the numbers and the starting state, Use starts a boost, and update
 * advances the clocks and reads the bound actions. Scoring calls see only boosts that are Active
 * at that moment, through bonusPercent and boosted.
 */
#include "game/ride/gear_boosts.h"

#include <algorithm>
#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/prefs/prefs.h"
#include "game/gameflow/xp_game_manager.h"
#include "game/persistence/preference_keys.h"

namespace hp {

namespace {

std::int32_t storedInt(const GearBoost& boost, std::string_view suffix, std::int32_t fallback) {
  return Prefs::getInt(prefkeys::itemKey(boost.itemName, suffix), fallback);
}

// A stored infinity would make a duration that never counts down, so non-finite values give way to
// the fallback.
float storedFloat(const GearBoost& boost, std::string_view suffix, float fallback) {
  const float value = Prefs::getFloat(prefkeys::itemKey(boost.itemName, suffix), fallback);
  return std::isfinite(value) ? value : fallback;
}

}  // namespace

void GearBoosts::start() { loadFromShop(); }

void GearBoosts::loadFromShop() {
  for (GearBoost& boost : boosts) {
    if (!boost.itemName.empty()) {
      boost.uses = std::max(0, storedInt(boost, "_startingAmount", boost.uses));
      boost.duration = std::max(0.0f, storedFloat(boost, "_duration", boost.duration));
      boost.cooldown = std::max(0.0f, storedFloat(boost, "_cooldown", boost.cooldown));
      boost.bonusPercent = std::max(0.0f, storedFloat(boost, "_damage", boost.bonusPercent));
      boost.resetUsesEveryRun = storedInt(boost, "_resetAmountEveryGame", boost.resetUsesEveryRun ? 1 : 0) == 1;
    }
    // The limit must be loaded first because it caps the stored remainder: with 3 uses, a stored 5
    // becomes 3 and a stored -1 becomes 0.
    boost.usesLeft =
        boost.resetUsesEveryRun ? boost.uses : std::clamp(storedInt(boost, "_amountLeft", boost.uses), 0, boost.uses);
    boost.state = boost.usesLeft > 0 ? BoostState::Ready : BoostState::Spent;
    boost.timeLeft = 0;
    Debug::log("Boost " + boost.itemName + ": " + std::to_string(boost.usesLeft) + " uses, +" +
               std::to_string(int(boost.bonusPercent)) + "% for " + std::to_string(boost.duration) + " s");
  }
}

bool GearBoosts::runOn() {
  const XPGameManager* game = XPGameManager::instance.get();
  return game && game->isPlaying && !game->isPaused;
}

bool GearBoosts::Use(std::size_t index) {
  if (index >= boosts.size()) {
    Debug::warning("GearBoosts: no boost " + std::to_string(index));
    return false;
  }
  GearBoost& boost = boosts[index];
  // A boost that is active or cooling is refused, so using it again neither extends it nor costs a
  // use.
  if (!runOn() || boost.state != BoostState::Ready || boost.usesLeft <= 0) return false;
  boost.usesLeft -= 1;
  if (!boost.resetUsesEveryRun && !boost.itemName.empty()) {
    // Boosts that do not refill each run store the remainder at once, so the next load continues
    // from it.
    Prefs::setInt(prefkeys::itemKey(boost.itemName, "_amountLeft"), boost.usesLeft);
  }
  boost.state = BoostState::Active;
  boost.timeLeft = boost.duration;
  Debug::log("Boost " + boost.itemName + " on: +" + std::to_string(int(boost.bonusPercent)) + "% for " +
             std::to_string(boost.duration) + " s, " + std::to_string(boost.usesLeft) + " left");
  // Raised after the count, state and clock are set, so listeners read the boost as already
  // running.
  used.raise(index);
  return true;
}

bool GearBoosts::UseNamed(const std::string& itemName) {
  for (std::size_t i = 0; i < boosts.size(); ++i) {
    if (boosts[i].itemName == itemName) return Use(i);
  }
  Debug::warning("GearBoosts: no boost named " + itemName);
  return false;
}

float GearBoosts::bonusPercent() const {
  float total = 0;
  for (const GearBoost& boost : boosts) {
    if (boost.state == BoostState::Active) total += boost.bonusPercent;
  }
  return total;
}

std::int32_t GearBoosts::boosted(float points) const {
  const float bonus = bonusPercent();
  // Without a boost the points are exactly what they were, not a rounding away from them.
  if (!(bonus > 0)) return static_cast<std::int32_t>(std::ceil(points));
  // Multiplying before dividing keeps whole results whole: 10 points at 20% give 1200 / 100 = 12,
  // while 11 give 13.2 and round up to 13.
  return static_cast<std::int32_t>(std::ceil(points * (100.0f + bonus) / 100.0f));
}

void GearBoosts::tick(GearBoost& boost, float dt) {
  if (boost.state != BoostState::Active && boost.state != BoostState::Cooling) return;
  // The slack of the routine waits, so a whole number of frames makes a whole second.
  constexpr float epsilon = 1e-4f;
  boost.timeLeft -= dt;
  if (boost.timeLeft > epsilon) return;
  if (boost.state == BoostState::Active) {
    boost.state = BoostState::Cooling;
    // The cooldown starts at full length, dropping any overshoot of the active time. With no
    // cooldown the code falls through and settles the state in this same tick.
    boost.timeLeft = boost.cooldown;
    if (boost.timeLeft > epsilon) return;
  }
  boost.timeLeft = 0;
  // Even the last use passes through its cooldown before the boost becomes Spent.
  boost.state = boost.usesLeft > 0 ? BoostState::Ready : BoostState::Spent;
}

void GearBoosts::update() {
  const float dt = Time::deltaTime();
  // Clocks advance before input is read, so a boost whose cooldown ends this frame can be used in
  // it.
  for (GearBoost& boost : boosts) tick(boost, dt);
  if (!runOn()) return;
  for (std::size_t i = 0; i < boosts.size(); ++i) {
    if (boosts[i].action && controls().pressed(*boosts[i].action)) Use(i);
  }
}

}  // namespace hp
