/*
 * Builds sequences out of child tweens, intervals and callbacks and checks where each item falls
 * on the shared timeline. Appended items follow one another, while a joined one starts together
 * with the item before it. Once a child is added, the sequence drives it: pausing, looping and
 * playing go through the sequence handle. A sequence takes new items only until it starts running.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "tests/support/log_capture.h"
#include "tests/support/world_fixture.h"

namespace hp {
namespace {

class SequenceTest : public test::WorldTest {
 protected:
  // The lambdas hold a reference to the caller's float, so that variable must outlive the tween.
  // The fixture members a, b and c serve for this.
  TweenHandle linear(float& value, float end, float duration) {
    return Tweens::to([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
        .setEase(Ease::Linear);
  }
  float a = 0, b = 0, c = 0;
  std::vector<std::string> calls;
};

// The timeline is a from 0 to 1 s, a gap until 1.5 s, then b until 2.5 s with c beside it until
// 2.0 s. At 1.75 s b is a quarter done and c is half done. The 165 frames run to 2.75 s, past the
// end.
TEST_F(SequenceTest, AppendFollowsJoinOverlapsIntervalsAndCallbacksKeepTheirPlace) {
  int completions = 0;
  Tweens::sequence()
      .append(linear(a, 10, 1.0f))
      .appendCallback([&] { calls.push_back("after a"); })
      .appendInterval(0.5f)
      .append(linear(b, 10, 1.0f))
      .join(linear(c, 10, 0.5f))
      .appendCallback([&] { calls.push_back("end"); })
      .onComplete([&] { ++completions; });
  frames(30);
  EXPECT_NEAR(a, 5, 0.05f);
  EXPECT_FLOAT_EQ(b, 0);
  EXPECT_TRUE(calls.empty());
  frames(45);  // 1.25 s: in the interval
  EXPECT_FLOAT_EQ(a, 10);
  EXPECT_FLOAT_EQ(b, 0);
  EXPECT_EQ(calls, (std::vector<std::string>{"after a"}));
  frames(30);  // 1.75 s: b and c run together
  EXPECT_NEAR(b, 2.5f, 0.05f);
  EXPECT_NEAR(c, 5.0f, 0.1f);
  frames(60);
  EXPECT_FLOAT_EQ(b, 10);
  EXPECT_FLOAT_EQ(c, 10);
  EXPECT_EQ(calls, (std::vector<std::string>{"after a", "end"}));
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(Tweens::liveCount(), 0u);
}

TEST_F(SequenceTest, RestartLoopsReplayTheChildrenFromTheirStart) {
  GameObject& train = make("Train");
  train.transform().setPosition({0, 0, 0});
  int arrivals = 0;
  Tweens::sequence()
      .append(Tweens::moveLocalX(train.transform(), 92, 1.0f).setEase(Ease::OutSine))
      .appendCallback([&] { ++arrivals; })
      .append(Tweens::moveLocalX(train.transform(), -50, 1.0f).setEase(Ease::InSine))
      .setLoops(3);
  // One round lasts 2 s, so 2.5 s is halfway through the first move of round two, and the callback
  // of round two has yet to fire.
  frames(150);  // a quarter into the second run in
  EXPECT_EQ(arrivals, 1);
  EXPECT_GT(train.transform().position().x, 0.0f);
  EXPECT_LT(train.transform().position().x, 92.0f);
  frames(220);
  EXPECT_EQ(arrivals, 3);
  EXPECT_NEAR(train.transform().position().x, -50.0f, 1e-3f);
}

TEST_F(SequenceTest, DelayedCallWaitsInGameTime) {
  int called = 0;
  Tweens::delayedCall(0.5f, [&] { ++called; });
  // 29 frames are about 0.483 s, just short of the delay, and two more pass it. The last 60 frames
  // show that the call does not repeat.
  frames(29);
  EXPECT_EQ(called, 0);
  frames(2);
  EXPECT_EQ(called, 1);
  frames(60);
  EXPECT_EQ(called, 1);
}

TEST_F(SequenceTest, ChildrenAreControlledThroughTheSequenceOnly) {
  test::LogCapture log;
  auto child = linear(a, 10, 1.0f);
  auto sequence = Tweens::sequence().append(child);
  // The refused pause must leave the child running, which the value of 5 half a second later
  // confirms.
  child.pause();
  EXPECT_EQ(log.count(LogLevel::Warning, "inside a sequence"), 1);
  frames(30);
  EXPECT_NEAR(a, 5, 0.05f);
  sequence.pause();
  frames(30);
  EXPECT_NEAR(a, 5, 0.05f);

  // Items cannot be added once it runs, nor can a tween sit in two sequences.
  sequence.play();
  sequence.append(linear(b, 1, 1));
  Tweens::sequence().append(child);
  EXPECT_EQ(log.count(LogLevel::Warning, "once it has started"), 1);
  EXPECT_EQ(log.count(LogLevel::Warning, "already in a sequence"), 1);
}

TEST_F(SequenceTest, ChildWhoseTargetDiesIsDroppedAndTheRestPlaysOn) {
  GameObject& doomed = make("Doomed");
  GameObject& survivor = make("Survivor");
  Tweens::sequence()
      .append(Tweens::move(doomed.transform(), {5, 0, 0}, 1.0f))
      .join(Tweens::move(survivor.transform(), {5, 0, 0}, 1.0f));
  frames(10);
  destroy(doomed);
  // 70 frames in total pass the one-second end. Losing one target removes that child alone and
  // does not kill the sequence, so the joined move still arrives.
  frames(60);
  EXPECT_NEAR(survivor.transform().position().x, 5.0f, 1e-3f);
}

}  // namespace
}  // namespace hp
