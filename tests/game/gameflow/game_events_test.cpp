/*
 * Checks the event hub: each raise method calls the subscribers of its own event, in the order
 * they joined, and PlayerLanded also logs its flag. The static instance points to the hub made
 * last.
 */
#include <gtest/gtest.h>

#include "game/gameflow/xp_game_events.h"
#include "tests/support/log_capture.h"
#include "tests/support/world_fixture.h"

namespace hp::test {
namespace {

class GameEventsTest : public WorldTest {
 protected:
  XPGameEvents& hub() { return make("Events").addComponent<XPGameEvents>(); }
};

TEST_F(GameEventsTest, PlayerLandedLogsTheFlagAndReachesSubscribersInOrder) {
  XPGameEvents& events = hub();
  LogCapture log;
  events.PlayerLanded(true);
  EXPECT_EQ(log.count("Lander event True"), 1);

  std::vector<std::string> calls;
  events.onPlayerLanded.subscribe([&](bool ok) { calls.push_back(std::string("a") + (ok ? "1" : "0")); });
  events.onPlayerLanded.subscribe([&](bool ok) { calls.push_back(std::string("b") + (ok ? "1" : "0")); });
  events.PlayerLanded(false);
  EXPECT_EQ(log.count("Lander event False"), 1);
  // One string per call, made of subscriber letter and flag, shows both order and value.
  EXPECT_EQ(calls, (std::vector<std::string>{"a0", "b0"}));
}

TEST_F(GameEventsTest, TheRaiseOperationsReachTheirEvents) {
  XPGameEvents& events = hub();
  int enter = 0, exit = 0;
  std::vector<bool> selected;
  events.onDoorwayTriggerEnter.subscribe([&] { ++enter; });
  events.onDoorwayTriggerExit.subscribe([&] { ++exit; });
  events.onItemSelectedInMenu.subscribe([&](bool unlocked) { selected.push_back(unlocked); });
  events.DoorwayTriggerEnter();
  events.DoorwayTriggerExit();
  // Raised twice, so that swapped enter and exit events would give different counts.
  events.DoorwayTriggerExit();
  events.ItemSelectedInMenu(false);
  EXPECT_EQ(enter, 1);
  EXPECT_EQ(exit, 2);
  EXPECT_EQ(selected, std::vector<bool>{false});
}

TEST_F(GameEventsTest, TheMostRecentHubWins) {
  XPGameEvents& first = hub();
  XPGameEvents& second = hub();
  EXPECT_EQ(XPGameEvents::instance.get(), &second);
  // A pending destruction would be carried out in this frame.
  frame();
  EXPECT_TRUE(first.alive()) << "an older hub is not destroyed";
}

}  // namespace
}  // namespace hp::test
