/*
 * Plays sequences of feedback steps on the fixture's world and checks when each begins, how it
 * ends and what it leaves behind. Timing tests use a recording step that writes its begin and end
 * into a journal shared through the fixture, to be compared as a whole list. The other tests run
 * the real punch, flash, sound and shake steps and look at the scale, colour, mixer and camera
 * they act on. Steps are added and configured first, then play() starts them and frame() moves
 * time on.
 */
#include "engine/feedback/feedback_player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/audio_manager.h"
#include "engine/audio/synth.h"
#include "engine/core/comfort.h"
#include "engine/core/world.h"
#include "engine/render/camera_driver.h"
#include "tests/support/world_fixture.h"

namespace hp {
namespace {

// Notes when it begins and how it ends, against the world clock.
struct Journal {
  std::vector<std::string> lines;
};

// Stands in for a real step and does nothing but report. The player creates it without arguments,
// so setUp() must supply the journal before play(), or begin() would go through a null pointer.
class RecordingStep : public FeedbackStep {
 public:
  RecordingStep() = default;
  void setUp(Journal* journal, std::string name) {
    journal_ = journal;
    name_ = std::move(name);
  }
  void begin(FeedbackPlayer&) override {
    // Time is written in rounded hundredths of a second: one frame, 1/60 s, is 1.67 hundredths and
    // reads as 2.
    journal_->lines.push_back(name_ + " begins " + std::to_string(int(std::lround(Time::time() * 100))));
  }
  void end(bool completed) override { journal_->lines.push_back(name_ + (completed ? " done" : " cut")); }

 private:
  Journal* journal_ = nullptr;
  std::string name_;
};

class FeedbackPlayerTest : public test::WorldTest {
 protected:
  FeedbackPlayerTest() : player(&make("WinFeedbacks").addComponent<FeedbackPlayer>()) {}

  RecordingStep& step(const std::string& name, float delay, float duration, bool withPrevious = false) {
    auto& s = player->add<RecordingStep>();
    s.setUp(&journal, name);
    s.delay = delay;
    s.duration = duration;
    s.withPrevious = withPrevious;
    return s;
  }

  FeedbackPlayer* player;
  Journal journal;
};

TEST_F(FeedbackPlayerTest, StepsRunInOrderEachAfterThePreviousPlusItsDelay) {
  step("A", 0, 0.5f);
  step("B", 0.25f, 0.5f);
  step("C", 0.1f, 0.1f, true);  // alongside B, a little after it
  step("D", 0, 0);
  int completions = 0;
  player->completed.subscribe([&] { ++completions; });
  // A ends at 0.5, B runs from 0.75 to 1.25, C from 0.85 to 0.95 beside it, and D starts at 1.25
  // with no length, giving 1.25 in all.
  EXPECT_FLOAT_EQ(player->totalDuration(), 1.25f);

  frame();  // world time 1/60 when play is called
  player->play();
  frames(90);
  EXPECT_FALSE(player->isPlaying());
  EXPECT_EQ(completions, 1);
  // Starts land on the first frame at or after their time (frame times in hundredths).
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"A begins 2", "A done", "B begins 78", "C begins 88", "C done",
                                                     "B done", "D begins 128", "D done"}));
}

TEST_F(FeedbackPlayerTest, AStepAddedWhilePlayingWaitsForTheNextPlay) {
  step("A", 0, 0.25f);
  player->play();
  frames(5);
  // A lasts 15 frames and 5 have passed, so the new step arrives while the sequence is still
  // running.
  step("Late", 0, 0.1f);
  frames(30);
  EXPECT_FALSE(player->isPlaying());
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"A begins 0", "A done"}));
  journal.lines.clear();
  player->play();
  frames(40);
  // The second play comes after 35 frames, 0.583 s, hence 58; A's 0.25 s then puts the late step
  // at 0.833 s, hence 83.
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"A begins 58", "A done", "Late begins 83", "Late done"}));
}

TEST_F(FeedbackPlayerTest, StopCutsRunningStepsShortAndLaterOnesNeverBegin) {
  step("A", 0, 1);
  step("B", 0, 1);
  player->play();
  frames(30);
  player->stop();
  EXPECT_FALSE(player->isPlaying());
  frames(120);
  // B leaves no line at all: a step that has not begun is not told it was cut.
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"A begins 0", "A cut"}));

  journal.lines.clear();
  player->play();  // from the first step again
  // 150 frames have passed, which is 2.5 s. The line is there without another frame, so the first
  // step begins inside play() itself.
  EXPECT_EQ(journal.lines.front(), "A begins 250");
}

TEST_F(FeedbackPlayerTest, PunchAndFlashReturnToWhatTheyFoundWhetherFinishedOrStopped) {
  GameObject& icon = make("ItemImage");
  icon.transform().setLocalScale(Vec3(2));
  Color tint = Color(0.2f, 0.4f, 0.6f, 1);
  auto& punch = player->add<ScalePunchFeedback>();
  punch.target = Ref<Transform>(&icon.transform());
  punch.duration = 0.5f;
  auto& flash = player->add<ColorFlashFeedback>();
  flash.withPrevious = true;
  flash.duration = 0.5f;
  flash.flash = Color(1, 1, 1, 1);
  // The flash reaches its colour through this pair of functions, here bound to a local variable.
  flash.get = [&] { return tint; };
  flash.set = [&](const Color& c) { tint = c; };

  // The second round starts from what the first left, so a scale or colour not fully restored
  // would show there too.
  for (bool stopEarly : {false, true}) {
    SCOPED_TRACE(stopEarly ? "stopped" : "finished");
    player->play();
    EXPECT_EQ(tint, Color(1, 1, 1, 1));
    // Five of the punch's 30 frames, so it is caught midway, above its resting scale of 2.
    frames(5);
    EXPECT_GT(icon.transform().localScale().x, 2.0f);
    if (stopEarly) {
      player->stop();
    } else {
      frames(40);
    }
    // Compared exactly: the found value has to be put back, not merely approached.
    EXPECT_EQ(icon.transform().localScale(), Vec3(2));
    EXPECT_EQ(tint, Color(0.2f, 0.4f, 0.6f, 1));
  }
}

TEST_F(FeedbackPlayerTest, SoundAndShakeStepsReachTheMixerAndTheCamera) {
  auto& sound = player->add<SoundFeedback>();
  sound.clip = synth::render({"Coin", {synth::tone(880, 0.3f)}}, 8000);
  auto& shake = player->add<CameraShakeFeedback>();
  shake.withPrevious = true;
  shake.duration = 0.3f;
  player->play();
  EXPECT_EQ(world->get<AudioManager>().mixer().voiceCount(), 1u);
  EXPECT_TRUE(world->get<CameraDriver>().shaker().shaking());
}

TEST_F(FeedbackPlayerTest, ReducedMotionShrinksShakesPunchesAndFlashesAndNoneStopsThem) {
  GameObject& icon = make("ItemImage");
  Color tint = Color(0, 0, 0, 1);
  auto& punch = player->add<ScalePunchFeedback>();
  punch.target = Ref<Transform>(&icon.transform());
  punch.duration = 0.5f;
  auto& flash = player->add<ColorFlashFeedback>();
  flash.withPrevious = true;
  flash.flash = Color(1, 1, 1, 1);
  flash.get = [&] { return tint; };
  flash.set = [&](const Color& c) { tint = c; };
  auto& shake = player->add<CameraShakeFeedback>();
  shake.withPrevious = true;
  shake.amplitude = 0.4f;
  shake.duration = 0.5f;

  struct Case {
    float motion;
    float flashShown;
    bool shakes;
  };
  for (const Case c : {Case{1.0f, 1.0f, true}, Case{0.5f, 0.5f, true}, Case{0.0f, 0.0f, false}}) {
    SCOPED_TRACE(c.motion);
    world->get<ComfortSettings>().motion = c.motion;
    // Clears any shake left from the previous case, so that shaking() answers for this play alone.
    world->get<CameraDriver>().shaker().stopAll();
    player->play();
    // Starting from black and flashing to white, the red channel equals the share of the flash
    // that is shown: 0.5 at half motion.
    EXPECT_FLOAT_EQ(tint.r, c.flashShown);
    EXPECT_EQ(world->get<CameraDriver>().shaker().shaking(), c.shakes);
    float widest = 1;
    for (int i = 0; i < 20; ++i) {
      frame();
      widest = std::max(widest, icon.transform().localScale().x);
    }
    if (c.motion == 0) {
      EXPECT_EQ(widest, 1.0f) << "no motion: the scale stays still";
    } else {
      EXPECT_GT(widest, 1.0f);
      // The cap shrinks with the motion setting: at 0.5 it is 1 + 0.2 × 0.5 = 1.1, plus a little
      // for rounding.
      EXPECT_LE(widest, 1.0f + 0.2f * c.motion + 1e-4f);
    }
    // Puts the scale and the tint back, which the next case needs to start from 1 and black.
    player->stop();
  }
}

}  // namespace
}  // namespace hp
