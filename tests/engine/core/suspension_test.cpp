/*
 * Suspends and resumes a world and checks what goes on meanwhile: frames, real time and the input,
 * render and end-of-frame phases do, while game time, updates and game-time waits stand still. A
 * suspension takes hold with the next frame, so a frame must pass before its effect shows.
 * Suspension and the application's pause feed one combined state, and components hear only its
 * changes. The remaining tests cover a clock driven by the world's frames and the reading of ISO
 * times.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "tests/support/world_fixture.h"

namespace hp {
namespace {

// Counts what the frame loop does to it: updates, a routine's waits in game time, pauses.
class Ticker : public Component {
 public:
  void start() override { startRoutine(tick()); }
  void update() override { ++updates; }
  void lateUpdate() override { ++lateUpdates; }
  void onApplicationPause(bool paused) override { pauses.push_back(paused); }
  // Never ends by itself; each round waits 0.5 s of game time, or 30 frames, so halfSeconds shows
  // how far game time has moved.
  Routine tick() {
    for (;;) {
      co_await wait(0.5);
      ++halfSeconds;
    }
  }
  int updates = 0;
  int lateUpdates = 0;
  int halfSeconds = 0;
  std::vector<bool> pauses;
};

// Hears the frame phases, as the input, render and ad systems do.
struct PhaseLog : System {
  void onPhase(FramePhase phase) override { ++counts[int(phase)]; }
  // One slot for each phase value, which must lie in 0 to 5 because onPhase uses it as the index.
  int counts[6] = {};
};

class SuspensionTest : public test::WorldTest {};

TEST_F(SuspensionTest, ASuspendedWorldCountsFramesAndRealTimeButRunsNothingOfTheGame) {
  Ticker& ticker = make("Ticker").addComponent<Ticker>();
  PhaseLog& phases = world->get<PhaseLog>();
  frames(31);  // started on the first frame, the routine's first half second ends on the 31st
  ASSERT_EQ(ticker.halfSeconds, 1);
  const int updates = ticker.updates;
  const double gameTime = world->time().time;

  world->setSuspended(true);
  EXPECT_FALSE(world->suspended()) << "a suspension takes hold with the next frame";
  // A copy, while phases is a reference that goes on counting; the differences below are what the
  // 120 frames added.
  const PhaseLog before = phases;
  frames(120);
  EXPECT_TRUE(world->suspended());
  EXPECT_EQ(ticker.updates, updates);
  EXPECT_EQ(ticker.halfSeconds, 1) << "game-time waits hold while suspended";
  EXPECT_DOUBLE_EQ(world->time().time, gameTime);
  EXPECT_EQ(world->time().frameCount, 151);
  EXPECT_NEAR(world->time().realtimeSinceStartup, 151 / 60.0, 1e-9);
  EXPECT_EQ(phases.counts[int(FramePhase::Input)] - before.counts[int(FramePhase::Input)], 120);
  EXPECT_EQ(phases.counts[int(FramePhase::Render)] - before.counts[int(FramePhase::Render)], 120);
  EXPECT_EQ(phases.counts[int(FramePhase::EndOfFrame)] - before.counts[int(FramePhase::EndOfFrame)], 120);
  for (FramePhase still : {FramePhase::AfterRoutines, FramePhase::Physics, FramePhase::BeforeGui}) {
    EXPECT_EQ(phases.counts[int(still)], before.counts[int(still)]);
  }
  EXPECT_EQ(ticker.pauses, (std::vector<bool>{true}));

  world->setSuspended(false);
  // The second wait began on frame 31, just before the suspension, so it needs 30 more running
  // frames.
  frames(30);
  EXPECT_EQ(ticker.halfSeconds, 2) << "the wait goes on where it stood";
  EXPECT_EQ(ticker.updates, updates + 30);
  EXPECT_EQ(ticker.pauses, (std::vector<bool>{true, false}));
}

TEST_F(SuspensionTest, FocusLossDuringASuspensionIsOnePause) {
  Ticker& ticker = make("Ticker").addComponent<Ticker>();
  frame();
  world->setSuspended(true);
  frame();
  world->setApplicationPaused(true);
  // This clears only one of the two causes, so no false is sent while the suspension lasts. It
  // comes when the last cause goes, here the application pause, and without waiting for a frame.
  world->setApplicationPaused(false);
  EXPECT_TRUE(world->applicationPaused()) << "still suspended";
  world->setApplicationPaused(true);
  world->setSuspended(false);
  frame();
  EXPECT_TRUE(world->applicationPaused()) << "still out of focus";
  world->setApplicationPaused(false);
  EXPECT_EQ(ticker.pauses, (std::vector<bool>{true, false}));
}

TEST_F(SuspensionTest, ASuspensionAskedForAndWithdrawnWithinAFrameNeverHappens) {
  Ticker& ticker = make("Ticker").addComponent<Ticker>();
  frame();
  world->setSuspended(true);
  world->setSuspended(false);
  // The two requests cancel out before a frame can act on them, so both frames update: 1 + 2 = 3.
  frames(2);
  EXPECT_TRUE(ticker.pauses.empty());
  EXPECT_EQ(ticker.updates, 3);
}

TEST(FrameClockTest, MovesWithTheWorldsFramesFromItsStart) {
  World world;
  const WallTime start = *parseIsoTime("2024-03-31T00:59:00Z");
  // Ties the clock to the world's own time, so it moves with the steps below; before the first
  // step it reads start.
  world.setClock(std::make_shared<FrameClock>(start, world.time()));
  EXPECT_EQ(Clock::utcNow(), start);
  world.stepFrames(90);  // 1.5 s at 60 frames a second
  // duration_cast cuts off fractions, so even a hair under 1.5 s would give 1499.
  EXPECT_EQ(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::utcNow() - start).count(), 1500);
  world.setSuspended(true);
  world.stepFrames(60);
  EXPECT_EQ(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::utcNow() - start).count(), 2500)
      << "the wall clock goes on while the game is suspended";
}

struct IsoCase {
  const char* text;
  const char* utc;  // formatted back, or null when refused
};

class IsoTimeTest : public ::testing::TestWithParam<IsoCase> {};

TEST_P(IsoTimeTest, ReadsZonedTimesAndRefusesTheRest) {
  const auto parsed = parseIsoTime(GetParam().text);
  // Null marks a text that must be refused; returning here keeps the empty result from being
  // dereferenced below.
  if (!GetParam().utc) {
    EXPECT_FALSE(parsed.has_value()) << GetParam().text;
    return;
  }
  ASSERT_TRUE(parsed.has_value()) << GetParam().text;
  EXPECT_EQ(formatIsoUtc(*parsed), GetParam().utc);
}

// Offsets are removed to reach UTC: 02:30:15 at +02:00 is 00:30:15, and 23:30 at -0130 is 01:00
// the next day, here in the next year. A space may stand for the T, and a fraction is accepted but
// not printed. Refused are a day that does not exist (2023 has no February 29), hour 24, a date
// alone, a one-digit offset and text after the Z.
INSTANTIATE_TEST_SUITE_P(Texts, IsoTimeTest,
                         ::testing::Values(IsoCase{"2024-03-31T00:59:00Z", "2024-03-31T00:59:00Z"},
                                           IsoCase{"2024-03-31 02:30:15+02:00", "2024-03-31T00:30:15Z"},
                                           IsoCase{"2024-12-31T23:30:00-0130", "2025-01-01T01:00:00Z"},
                                           IsoCase{"2024-02-29T12:00:00.750Z", "2024-02-29T12:00:00Z"},
                                           IsoCase{"1999-12-31T23:59:59Z", "1999-12-31T23:59:59Z"},
                                           IsoCase{"0001-01-01T00:00:00Z", nullptr},
                                           IsoCase{"2023-02-29T12:00:00Z", nullptr},
                                           IsoCase{"2024-03-31T24:00:00Z", nullptr}, IsoCase{"2024-03-31", nullptr},
                                           IsoCase{"2024-03-31T10:00:00+2", nullptr},
                                           IsoCase{"2024-03-31T10:00:00Zulu", nullptr}, IsoCase{"yesterday", nullptr},
                                           IsoCase{"", nullptr}));

}  // namespace
}  // namespace hp
