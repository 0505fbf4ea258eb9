/*
 * Checks what happens when one source takes over the input, and what the recorder writes down
 * about held keys and the pointer. Scripted sources press keys when the input system polls them,
 * while direct calls play the part of the platform. Whatever exclusive play keeps out is reported
 * through a signal, which the fixture collects as text. The last test feeds a recording into a
 * second world through exclusive play, joining both halves.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/input_recorder.h"
#include "engine/input/replay_player.h"
#include "tests/support/world_fixture.h"

namespace hp {
namespace {

using Action = ReplayEvent::Action;

/// A source that presses what it is told on its next poll.
class Scripted : public InputSource {
 public:
  std::vector<KeyCode> pressNext;
  void poll(InputSystem& input) override {
    for (KeyCode key : pressNext) input.pressKey(key);
    pressNext.clear();
  }
};

class ExclusiveInputTest : public test::WorldTest {
 protected:
  ExclusiveInputTest() {
    // Collects key events alone, as the key's name with an arrow for down or up, in the order they
    // were withheld.
    input().withheld.subscribe([this](const InputEvent& event) {
      if (event.type == InputEvent::Type::Key)
        withheld.push_back(std::string(keyName(event.key)) + (event.down ? "↓" : "↑"));
    });
  }
  InputSystem& input() { return world->get<InputSystem>(); }
  std::vector<std::string> withheld;
};

TEST_F(ExclusiveInputTest, OnlyTheExclusiveSourceIsHeardAndHeldKeysAreLetGo) {
  auto player = std::make_shared<Scripted>();
  auto other = std::make_shared<Scripted>();
  // The other source is registered in the normal way; the player is handed over later through
  // playExclusively() and needs no addSource().
  input().addSource(other);
  input().pressKey(KeyCode::A);  // the player's own, held going in
  frame();
  ASSERT_TRUE(input().getKey(KeyCode::A));

  input().playExclusively(player);
  player->pressNext = {KeyCode::W};
  other->pressNext = {KeyCode::S};
  input().pressKey(KeyCode::D);  // as the platform would, between frames
  // A single frame has to do it all: let A go with a proper key-up, hear W, and hold back both D
  // and S.
  frame();
  EXPECT_FALSE(input().getKey(KeyCode::A)) << "what was held going in is let go";
  EXPECT_TRUE(input().getKeyUp(KeyCode::A));
  EXPECT_TRUE(input().getKey(KeyCode::W));
  EXPECT_FALSE(input().getKey(KeyCode::S));
  EXPECT_FALSE(input().getKey(KeyCode::D));
  EXPECT_EQ(withheld, (std::vector<std::string>{"D↓", "S↓"})) << "the platform's first, then the other source's";

  // The player pressed W and sent no release, so without this clean-up the key would stay down for
  // good.
  input().endExclusive();
  frame();
  EXPECT_FALSE(input().getKey(KeyCode::W)) << "the exclusive source's keys are let go at its end";
  other->pressNext = {KeyCode::S};
  frame();
  EXPECT_TRUE(input().getKey(KeyCode::S)) << "everyone is heard again";
}

TEST_F(ExclusiveInputTest, RemovingTheExclusiveSourceEndsItsTurn) {
  auto player = std::make_shared<Scripted>();
  input().playExclusively(player);
  frame();
  // The exclusive turn ends in the call itself, before the next frame, so W pressed right after it
  // is heard.
  input().removeSource(*player);
  EXPECT_FALSE(input().playingExclusively());
  input().pressKey(KeyCode::W);
  frame();
  EXPECT_TRUE(input().getKey(KeyCode::W));
}

TEST_F(ExclusiveInputTest, ARecordedPointerStateOverridesTheInterfacesFindingAndIsRecordedItself) {
  InputRecorder recorder(*world);
  recorder.start();
  frame();
  input().setPointerOverUI(true);  // the UI's finding, as its event system reports it
  input().overridePointerOverUI(false);
  input().setPointerOverUI(true);  // ignored while overridden
  EXPECT_FALSE(input().isPointerOverUI());
  // An empty optional lifts the override, after which the interface's own reports count again.
  input().overridePointerOverUI(std::nullopt);
  input().setPointerOverUI(true);
  EXPECT_TRUE(input().isPointerOverUI());
  recorder.stop();
  std::vector<Action> crossings;
  for (const ReplayEvent& event : recorder.events()) crossings.push_back(event.action);
  // Five calls leave three crossings: on, then off by the override, then on once it is lifted. The
  // ignored report and the lifting itself record nothing.
  EXPECT_EQ(crossings, (std::vector<Action>{Action::PointerOverUi, Action::PointerOffUi, Action::PointerOverUi}));
}

// A run's recording starts in the frame the run starts, after that frame's input: it opens with
// what is held, so a replay started at the same point sees the same keys in that very frame.
TEST_F(ExclusiveInputTest, ARecordingFromThisFrameOpensWithWhatIsHeld) {
  input().pressKey(KeyCode::W);
  input().pressMouseButton(0);
  frame();
  InputRecorder recorder(*world);
  recorder.startFromThisFrame();
  input().releaseKey(KeyCode::W);
  frame();
  const std::vector<ReplayEvent> recorded = recorder.takeEvents();
  // What was held is written as presses on frame 0, together with the pointer's state; the release
  // queued after the start belongs to frame 1.
  EXPECT_EQ(recorded, (std::vector<ReplayEvent>{{0, Action::KeyDown, KeyCode::W, ""},
                                                {0, Action::MouseDown, KeyCode::None, ""},
                                                {0, Action::PointerOffUi, KeyCode::None, ""},
                                                {1, Action::KeyUp, KeyCode::W, ""}}));

  // A second world with nothing held, so any key seen down in it must come from the recording.
  auto fresh = std::make_unique<World>(1);
  InputSystem& replayed = fresh->get<InputSystem>();
  replayed.playExclusively(std::make_shared<ReplayPlayer>(recorded));
  // The first step plays frame 0, so both are down at once; the second plays frame 1, which
  // releases W.
  fresh->step(1.0 / 60.0);
  EXPECT_TRUE(replayed.getKey(KeyCode::W));
  EXPECT_TRUE(replayed.getMouseButton(0));
  fresh->step(1.0 / 60.0);
  EXPECT_FALSE(replayed.getKey(KeyCode::W));
}

}  // namespace
}  // namespace hp
