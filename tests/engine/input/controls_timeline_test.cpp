// Pad presses and control settings in timelines: parsed, recorded and played back.
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/input/input_recorder.h"
#include "engine/input/replay.h"
#include "engine/input/replay_player.h"
#include "tests/support/log_capture.h"
#include "tests/support/world_fixture.h"

namespace hp {
namespace {

using Action = ReplayEvent::Action;

TEST(ControlsTimeline, PadAndControlLinesReadAndWriteBack) {
  const auto result = parseReplay(
      "0 control TRICK_UP key:K key:UpArrow pad:DpadUp pad:StickUp\n"
      "0 control GameSpeed 75\n"
      "10 pad down South\n"
      "12 pad up stickleft\n",
      "run.txt");
  ASSERT_TRUE(result.ok()) << result.error;
  ASSERT_EQ(result.events.size(), 4u);
  EXPECT_EQ(result.events[0].action, Action::Control);
  EXPECT_EQ(result.events[0].objectName, "TRICK_UP");
  // Everything after the control's name is one value, spaces included, so a whole row of slots
  // fits on a line.
  EXPECT_EQ(result.events[0].value, "key:K key:UpArrow pad:DpadUp pad:StickUp");
  EXPECT_EQ(result.events[2].action, Action::PadDown);
  EXPECT_EQ(result.events[2].pad, PadButton::South);
  EXPECT_EQ(result.events[3].pad, PadButton::StickLeft) << "pad names are read in any case";
  // Compares events rather than text, because the writer need not repeat the spelling it was
  // given, such as "stickleft".
  EXPECT_EQ(parseReplay(formatReplay(result.events), "again").events, result.events);

  // A missing or unknown button, a word that is neither down nor up, an extra word, and a control
  // without a name or without a value.
  for (const char* bad : {"1 pad down", "1 pad down Select", "1 pad sideways South", "1 pad down South now",
                          "1 control", "1 control GameSpeed"}) {
    const auto refused = parseReplay(bad, "bad.txt");
    EXPECT_FALSE(refused.ok()) << bad;
    // A refused timeline hands back no events, so a caller cannot play the part before the bad
    // line.
    EXPECT_TRUE(refused.events.empty()) << bad;
  }
}

class ControlsTimelineTest : public test::WorldTest {
 protected:
  InputSystem& input() { return world->get<InputSystem>(); }
};

TEST_F(ControlsTimelineTest, ARecordingStartsWithTheControlsAndTakesDownEachChange) {
  // The recorder asks for these name and value pairs when it starts, and writes them as the
  // opening lines so a replay begins with the same settings.
  input().setControlSnapshot([] {
    return std::vector<std::pair<std::string, std::string>>{{"TRICK_UP", "key:K - pad:DpadUp -"}, {"GameSpeed", "60"}};
  });
  frame();
  auto& recorder = world->get<InputRecorder>();
  // One frame has already run, yet the recording counts from its own start: the next frame is 0.
  recorder.start();
  input().pressPadButton(PadButton::North);
  frame();
  // A change made during a frame belongs to it; the next press to the next.
  input().reportControl("GameSpeed", "80");
  input().releasePadButton(PadButton::North);
  frame();
  recorder.stop();
  // Lines of one frame keep the order in which things happened: settings at the start, then the
  // press, then the change reported after it. The release was queued for the following frame and
  // is numbered 1.
  EXPECT_EQ(recorder.text(),
            "# halfpipe input v1\n"
            "0 control TRICK_UP key:K - pad:DpadUp -\n"
            "0 control GameSpeed 60\n"
            "0 pad down North\n"
            "0 control GameSpeed 80\n"
            "1 pad up North\n");
}

TEST_F(ControlsTimelineTest, PlayedControlLinesReachTheHandlerOnTheirFramesAndBadOnesAreSaid) {
  test::LogCapture log;
  std::vector<std::string> applied;
  // The handler answers with the reason for a refusal, or an empty string when the setting was
  // applied.
  input().setControlHandler([&](const std::string& name, const std::string& value) -> std::string {
    if (name == "Nope") return "no such control";
    applied.push_back(std::to_string(Time::frameCount()) + " " + name + "=" + value);
    return {};
  });
  // In control events the key and pad fields are mere fillers; the name and the last field, the
  // value, carry the setting.
  input().addSource(std::make_shared<ReplayPlayer>(std::vector<ReplayEvent>{
      {0, Action::Control, KeyCode::None, "GameSpeed", 0, PadButton::South, "50"},
      {1, Action::PadDown, KeyCode::None, "", 0, PadButton::East},
      {2, Action::Control, KeyCode::None, "Nope", 0, PadButton::South, "1"},
  }));
  frames(3);
  // Timeline frame 0 plays in the world's first frame, where the frame count reads 1.
  EXPECT_EQ(applied, std::vector<std::string>{"1 GameSpeed=50"});
  EXPECT_TRUE(input().getPadButton(PadButton::East));
  // The refusal on frame 2 is logged once with the handler's reason, and the pad button pressed
  // before it stays held.
  EXPECT_EQ(log.count(LogLevel::Error, "control setting \"Nope\" not applied: no such control"), 1);
}

}  // namespace
}  // namespace hp
