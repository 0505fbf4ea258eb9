#pragma once
// How the autoplay bot goes through the main menu: one press at a time, as a player would. Now
// and then it buys the cheapest rider, scooter, trick or place it can afford, or an upgrade,
// looks into the gear shop and upgrades a boost, picks one of the riders and places it owns,
// and then rides.
#include <optional>
#include <string>

#include "engine/core/random.h"
#include "game/frontend/xp_menu_world_manager.h"

namespace hp {
class InputSystem;
class World;
}  // namespace hp

namespace QuorvelStudio {
class AAAMenuScreen;
}

namespace hp::content {

class MenuPilot {
 public:
  /// One look at the menu at game time `now`; presses at most one button.
  void step(World& world, InputSystem& input, Rng& rng, double now);
  /// Forgets the plans of the last visit.
  void reset();

 private:
  struct Goal {
    std::string screen;
    std::string item;
    /// An attribute of the item to raise one step, or empty.
    std::string upgrade;
  };
  void click(InputSystem& input, const std::string& name);
  void plan(World& world, Rng& rng, Menus menu);
  /// Pages, buys and chooses towards `goal_`; false once there is nothing more to do on it.
  bool pursue(World& world, InputSystem& input, QuorvelStudio::AAAMenuScreen& screen);
  /// The place carousel's and the gear shop's share of the same.
  bool pursuePlace(World& world, InputSystem& input);
  bool pursueGear(World& world, InputSystem& input);

  Menus planned_ = Menus::HOME;
  bool hasPlan_ = false;
  bool visitGear_ = false;
  std::optional<Goal> goal_;
  std::optional<Goal> second_;
  double nextAct_ = 0;
  int actions_ = 0;
};

}  // namespace hp::content
