/*
 * Watches a spectator whose component switches animator bools on and off by name, with random
 * waits in between. The fixture turns the two bools into a short pose code, and watch() records
 * the frames where that code changes, so the tests can check both the rhythm and the choice of
 * animation.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/time.h"
#include "game/stage/people_watching_anim.h"
#include "tests/support/log_capture.h"
#include "tests/support/world_fixture.h"

namespace hp::test {
namespace {

class SpectatorTest : public WorldTest {
 protected:
  PeopleWatchingAnim& spectator(std::vector<std::string> anims) {
    auto controller = std::make_shared<AnimatorController>("Spectator");
    controller->state("Idle", nullptr).boolParameter("Clap").boolParameter("Wave");
    GameObject& person = make("Spectator");
    animator = &person.addComponent<Animator>(controller);
    auto& watching = person.addComponent<PeopleWatchingAnim>();
    watching.anims = std::move(anims);
    return watching;
  }

  /// Which of the two parameters are on, as a two-letter code ("C-", "-W", "--").
  std::string pose() const {
    return std::string(animator->getBool("Clap") ? "C" : "-") + (animator->getBool("Wave") ? "W" : "-");
  }

  /// Frame numbers at which the pose changed during `seconds`, with the pose after each change.
  std::vector<std::pair<int, std::string>> watch(int seconds) {
    std::vector<std::pair<int, std::string>> changes;
    std::string last = pose();
    for (int i = 1; i <= seconds * 60; ++i) {
      frame();
      // The assignment inside the call stores the new pose and makes it the one later frames are
      // compared with.
      if (pose() != last) changes.emplace_back(i, last = pose());
    }
    return changes;
  }

  Animator* animator = nullptr;
};

TEST_F(SpectatorTest, OneAnimationIsSwitchedOnAndOffWithWholeSecondPausesOfFourToSeven) {
  spectator({"Clap"});
  const auto changes = watch(240);
  // Even if every wait took the longest 7 seconds, 240 seconds would hold about 34 changes.
  ASSERT_GE(changes.size(), 30u);
  EXPECT_EQ(changes.front(), (std::pair<int, std::string>{1, "C-"}));  // on from the first frame
  std::set<int> pauses;
  for (std::size_t i = 1; i < changes.size(); ++i) {
    // The first change, at index 0, switches the animation on, so even indices are on and odd ones
    // off.
    EXPECT_EQ(changes[i].second, i % 2 == 0 ? "C-" : "--");
    const int frames = changes[i].first - changes[i - 1].first;
    const int seconds = int(std::lround(frames / 60.0));
    // A wait may miss the whole second by one frame: 241 frames round to 4 seconds and differ from
    // 240 by 1.
    EXPECT_LE(std::abs(frames - seconds * 60), 1) << frames;
    EXPECT_GE(seconds, 4);
    EXPECT_LE(seconds, 7);
    pauses.insert(seconds);
  }
  EXPECT_EQ(pauses, (std::set<int>{4, 5, 6, 7}));
}

TEST_F(SpectatorTest, EachTurnPicksOneOfTheNamesAndOnlyThatOneIsOn) {
  spectator({"Clap", "Wave"});
  std::set<std::string> poses;
  for (const auto& [frame, now] : watch(240)) poses.insert(now);
  // A code of "CW" would mean that one animation was started while the other was still on.
  EXPECT_EQ(poses, (std::set<std::string>{"C-", "-W", "--"}));
}

TEST_F(SpectatorTest, APauseHoldsTheSpectatorsWaits) {
  spectator({"Clap"});
  frame();
  ASSERT_EQ(pose(), "C-");
  Time::setTimeScale(0);
  // 30 seconds are far longer than the longest wait of 7, so silence shows that the wait is
  // frozen. The 8 seconds after the pause are enough for any wait to run out.
  EXPECT_TRUE(watch(30).empty());
  Time::setTimeScale(1);
  EXPECT_FALSE(watch(8).empty());
}

TEST_F(SpectatorTest, ASpectatorWithoutNamesOrAnimatorIsReportedAndStaysStill) {
  LogCapture log;
  spectator({});
  EXPECT_TRUE(watch(10).empty());
  EXPECT_EQ(log.count(LogLevel::Error, "at least one animation name"), 1);

  // This object gets a name but no Animator, the reverse of the case above.
  make("Statue").addComponent<PeopleWatchingAnim>().anims = {"Clap"};
  frame();
  EXPECT_EQ(log.count(LogLevel::Error, "needs an animator"), 1);
}

}  // namespace
}  // namespace hp::test
