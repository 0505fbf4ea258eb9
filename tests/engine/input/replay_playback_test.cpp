/*
 * Runs whole worlds frame by frame to check that timeline events become input on the right frames
 * and that recording gives the same timeline back. A ReplayPlayer is added to the InputSystem as a
 * source, which feeds keys and mouse to the Input queries and hands UI and dialog commands to
 * installed handlers. InputRecorder works the other way, turning what happened into timeline text.
 * Timeline frames count from the first frame played or recorded, whereas Time::frameCount() is
 * already 1 during a fresh world's first frame, so expected handler calls read one higher than
 * their timeline number.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/input/input.h"
#include "engine/input/input_recorder.h"
#include "engine/input/replay_player.h"
#include "tests/support/log_capture.h"
#include "tests/support/world_fixture.h"

namespace hp {
namespace {

using Action = ReplayEvent::Action;
using test::LogCapture;

/// What a frame's reader sees, written compactly so sequences compare in one assertion.
std::string snapshot() {
  // The order is fixed, W before the mouse and down, held, up within each. A fresh press reads
  // "W↓W" because the key is both newly down and held, while a release reads just "W↑". Other keys
  // and buttons do not show.
  std::string s;
  if (Input::getKeyDown(KeyCode::W)) s += "W↓";
  if (Input::getKey(KeyCode::W)) s += "W";
  if (Input::getKeyUp(KeyCode::W)) s += "W↑";
  if (Input::getMouseButtonDown(0)) s += "M↓";
  if (Input::getMouseButton(0)) s += "M";
  if (Input::getMouseButtonUp(0)) s += "M↑";
  return s.empty() ? "-" : s;
}

class ReplayPlaybackTest : public test::WorldTest {
 protected:
  std::vector<std::string> playFrames(int n) {
    std::vector<std::string> seen;
    for (int i = 0; i < n; ++i) {
      // The state is read after the frame has run, so element i describes the i-th frame played.
      frame();
      seen.push_back(snapshot());
    }
    return seen;
  }
  std::vector<std::string> commands;
  void installUi(std::vector<std::string> known) {
    Input::system().setUiCommandHandler([this, known](const UiCommand& c) {
      // Returning false tells the input system that no such object exists, which it logs as an
      // error. The command is not noted in that case.
      if (std::find(known.begin(), known.end(), c.objectName) == known.end()) return false;
      commands.push_back(std::to_string(Time::frameCount()) + " " + std::string(toString(c.kind)) + " " + c.objectName);
      return true;
    });
  }
};

TEST_F(ReplayPlaybackTest, EventsTakeEffectOnTheFrameOfTheirNumberCountedFromTheFirstFramePlayed) {
  frames(3);  // play starts later than the world
  Input::system().addSource(std::make_shared<ReplayPlayer>(std::vector<ReplayEvent>{
      {1, Action::KeyDown, KeyCode::W, ""},
      {3, Action::MouseDown, KeyCode::None, ""},
      {3, Action::KeyUp, KeyCode::W, ""},
      {4, Action::MouseUp, KeyCode::None, ""},
  }));
  // Entry 0 is idle because the first event is numbered 1, despite the three frames that ran
  // earlier. Entry 3 combines both events of frame 3: W goes up while the mouse goes down.
  EXPECT_EQ(playFrames(6), (std::vector<std::string>{"-", "W↓W", "W", "W↑M↓M", "M↑", "-"}));
  EXPECT_EQ(Input::system().sourceCount(), 0u) << "a finished replay is dropped";
}

TEST_F(ReplayPlaybackTest, ButtonAndClickLinesReachTheUiHandlerOnTheirFrames) {
  installUi({"SUPERMAN", "MenuStartButton"});
  Input::system().addSource(std::make_shared<ReplayPlayer>(std::vector<ReplayEvent>{
      {0, Action::ButtonDown, KeyCode::None, "SUPERMAN"},
      {2, Action::ButtonUp, KeyCode::None, "SUPERMAN"},
      {3, Action::Click, KeyCode::None, "MenuStartButton"},
  }));
  frames(5);
  EXPECT_EQ(commands,
            (std::vector<std::string>{"1 button down SUPERMAN", "3 button up SUPERMAN", "4 click MenuStartButton"}));
}

TEST_F(ReplayPlaybackTest, UiCommandForAMissingObjectOrWithoutUiIsAnErrorNamingTheObject) {
  LogCapture log;
  // No handler is installed yet, so this covers a world without any UI. The command waits for the
  // next frame, which is why the log is checked after frame().
  Input::system().sendUiCommand({UiCommand::Kind::Click, "GhostButton"});
  frame();
  EXPECT_EQ(log.count(LogLevel::Error, "GhostButton"), 1);

  installUi({"Real"});
  Input::system().sendUiCommand({UiCommand::Kind::PointerDown, "Missing"});
  Input::system().sendUiCommand({UiCommand::Kind::PointerDown, "Real"});
  frame();
  EXPECT_EQ(log.count(LogLevel::Error, "no UI object named \"Missing\""), 1);
  EXPECT_EQ(commands, (std::vector<std::string>{"2 button down Real"}));
}

std::filesystem::path tempFile(const std::string& name) {
  // The process id keeps test processes that run at the same time from sharing a file.
  return std::filesystem::temp_directory_path() / ("halfpipe-" + std::to_string(::getpid()) + "-" + name);
}

TEST_F(ReplayPlaybackTest, MalformedTimelineFilePlaysNothing) {
  const auto path = tempFile("bad.txt");
  std::ofstream(path) << "# halfpipe input v1\n1 key down W\n2 key sideways W\n";
  LogCapture log;
  EXPECT_FALSE(startReplay(*world, path));
  EXPECT_EQ(log.count(LogLevel::Error, path.string() + ":3: "), 1);
  EXPECT_EQ(playFrames(3), (std::vector<std::string>{"-", "-", "-"}));
  std::filesystem::remove(path);
}

/// Stands in for the UI event system: one named button covers the left of the screen.
struct ButtonOnTheLeft : System {
  explicit ButtonOnTheLeft(World& world) : input(world.get<InputSystem>()) {}
  void onPhase(FramePhase phase) override {
    if (phase != FramePhase::Input) return;
    // The pointer position matters for the press alone. A release is matched through pressed, so
    // it is reported even when the pointer has left the button, and a release without a press here
    // is ignored.
    const bool over = input.mousePosition().x < 100;
    if (input.getMouseButtonDown(0) && over) {
      pressed = true;
      input.reportUiCommand({UiCommand::Kind::PointerDown, "TAIL_GRAB"});
    }
    // This is a second if and not an else, because a tap can put down and up into the same frame
    // and both must be reported.
    if (input.getMouseButtonUp(0) && pressed) {
      pressed = false;
      input.reportUiCommand({UiCommand::Kind::PointerUp, "TAIL_GRAB"});
    }
  }
  InputSystem& input;
  bool pressed = false;
};

TEST_F(ReplayPlaybackTest, RecordingPlaysBackToTheSameInputOnTheSameFrames) {
  world->get<ButtonOnTheLeft>();
  frames(2);
  const auto path = tempFile("recorded.txt");
  ASSERT_TRUE(startRecording(*world, path));
  auto& input = Input::system();
  // What the player does; each call lands in the frame after it.
  std::vector<std::string> live;
  // The comma operator runs the frame first and then takes the snapshot, so the stored text shows
  // the effect of the calls made before step().
  auto step = [&] { live.push_back((frame(), snapshot())); };
  input.setMousePosition({500, 300});
  input.pressKey(KeyCode::W);
  step();                              // 0
  input.pressMouseButton(0);           // over the game: a mouse press
  input.pressMouseButton(1);           // not part of a timeline
  input.setMousePosition({510, 300});  // nor are pointer moves
  step();                              // 1
  input.releaseKey(KeyCode::W);
  input.releaseMouseButton(0);
  step();  // 2
  input.setMousePosition({5, 5});
  input.pressMouseButton(0);  // on the button: recorded as its press, not as a mouse press
  step();                     // 3
  step();                     // 4
  input.releaseMouseButton(0);
  step();  // 5
  input.pressMouseButton(0);
  input.releaseMouseButton(0);  // a tap within one frame
  step();                       // 6
  world->get<InputRecorder>().stop();
  input.pressKey(KeyCode::W);  // after the recording stopped
  frame();

  // The right-hand side of the screen gives mouse events, the button gives ButtonDown and ButtonUp
  // in their place. Mouse button 1, the pointer moves and the W pressed after stop() leave no
  // trace. Frame 4 is missing because holding a button is not an event.
  const std::vector<ReplayEvent> expected = {
      {0, Action::KeyDown, KeyCode::W, ""},
      {1, Action::MouseDown, KeyCode::None, ""},
      {2, Action::KeyUp, KeyCode::W, ""},
      {2, Action::MouseUp, KeyCode::None, ""},
      {3, Action::ButtonDown, KeyCode::None, "TAIL_GRAB"},
      {5, Action::ButtonUp, KeyCode::None, "TAIL_GRAB"},
      {6, Action::ButtonDown, KeyCode::None, "TAIL_GRAB"},
      {6, Action::ButtonUp, KeyCode::None, "TAIL_GRAB"},
  };
  EXPECT_EQ(world->get<InputRecorder>().text(), formatReplay(expected));

  std::ifstream file(path);
  std::stringstream written;
  written << file.rdbuf();
  EXPECT_EQ(written.str(), formatReplay(expected)) << "the file is written as it happens";

  // A fresh world playing the file sees the same keys and mouse and presses the same button.
  world = std::make_unique<World>(1);
  installUi({"TAIL_GRAB"});
  ASSERT_TRUE(startReplay(*world, path));
  // Steps 3 to 6 were recorded as button commands, so on playback the mouse stays idle there,
  // although it was down live.
  const std::vector<std::string> mouseOverGameOnly = {live[0], live[1], live[2], "-", "-", "-", "-"};
  EXPECT_EQ(playFrames(7), mouseOverGameOnly);
  EXPECT_EQ(live[3], "M↓M") << "the live run did see the mouse";
  EXPECT_EQ(commands, (std::vector<std::string>{"4 button down TAIL_GRAB", "6 button up TAIL_GRAB",
                                                "7 button down TAIL_GRAB", "7 button up TAIL_GRAB"}));
  std::filesystem::remove(path);
}

TEST_F(ReplayPlaybackTest, DialogLinesReachTheDialogHandlerOnTheirFramesAndRecordTheSame) {
  std::vector<std::string> answers;
  // A dismissal arrives as button -1, which passes the test below two and counts as accepted;
  // button 5 is refused.
  Input::system().setDialogHandler([&](int button) {
    answers.push_back(std::to_string(Time::frameCount()) + ":" + std::to_string(button));
    return button < 2;  // the open dialog has two buttons
  });
  world->get<InputRecorder>().start();
  const std::vector<ReplayEvent> timeline = {
      {1, Action::DialogAnswer, KeyCode::None, "", 1},
      {2, Action::DialogDismiss, KeyCode::None, ""},
      {4, Action::DialogAnswer, KeyCode::None, "", 5},
  };
  Input::system().addSource(std::make_shared<ReplayPlayer>(timeline));
  LogCapture log;
  frames(6);
  EXPECT_EQ(answers, (std::vector<std::string>{"2:1", "3:-1", "5:5"}));
  EXPECT_EQ(log.count(LogLevel::Error, "could not answer the dialog with button 5"), 1);
  // The refused answer is recorded as well: the text matches the complete timeline, including
  // frame 4.
  EXPECT_EQ(world->get<InputRecorder>().text(), formatReplay(timeline));

  Input::system().clearDialogHandler();
  Input::system().dismissDialog();
  frame();
  EXPECT_EQ(log.count(LogLevel::Error, "no dialogs to dismiss the dialog"), 1);
}

TEST_F(ReplayPlaybackTest, RecordingIntoAnUncreatableFileIsRefused) {
  LogCapture log;
  // The parent folder is not created, so opening the file for writing fails.
  const auto path = tempFile("no-such-dir") / "rec.txt";
  EXPECT_FALSE(startRecording(*world, path));
  EXPECT_EQ(log.count(LogLevel::Error, path.string()), 1);
  EXPECT_FALSE(world->get<InputRecorder>().recording());
}

}  // namespace
}  // namespace hp
