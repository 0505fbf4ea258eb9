/*
 * Turns the events that the input system applies into timeline events, grouped by frame. An
 * applied event goes through onApplied into frameEvents_, which holds a single frame; flushFrame
 * then writes that frame to the file, if one is open, and moves it to events_. The frame is held
 * back because a UI press reported late in it may replace a mouse press already noted. The start
 * calls stop the running recording first and share begin, which sets frame 0 and puts the control
 * settings ahead of the other events.
 */
#include "engine/input/input_recorder.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/world.h"

namespace hp {

InputRecorder::InputRecorder(World& world) : input_(world.get<InputSystem>()) {
  // The input system was created before this recorder, so it outlives it.
  subscription_ =
      input_.applied.subscribe([this](std::int64_t frame, const InputEvent& event) { onApplied(frame, event); }, this);
}

// The stop comes first so that the events of an unfinished frame still reach the file before it
// closes.
InputRecorder::~InputRecorder() {
  stop();
  input_.applied.unsubscribe(subscription_);
}

void InputRecorder::onPhase(FramePhase phase) {
  if (phase == FramePhase::EndOfFrame && recording_) flushFrame();
}

void InputRecorder::start() {
  stop();
  begin(input_.framesApplied());
}

void InputRecorder::startFromThisFrame() {
  stop();
  // The frame being played is already counted, so its number is one below the count: with 6 frames
  // applied it is frame 5. The clamp covers a world that has applied none yet.
  begin(std::max<std::int64_t>(0, input_.framesApplied() - 1));
  const InputState& state = input_.state();
  // A timeline holds changes, not states, so whatever is held now is written as a press on frame
  // 0. begin has already queued the controls, which therefore come before these presses.
  for (std::size_t i = 0; i < state.held.size(); ++i) {
    if (state.held[i]) frameEvents_.push_back({0, ReplayEvent::Action::KeyDown, static_cast<KeyCode>(i), ""});
  }
  if (state.mouseHeld[0]) frameEvents_.push_back({0, ReplayEvent::Action::MouseDown, KeyCode::None, ""});
  for (int b = 0; b < kPadButtonCount; ++b) {
    if (!state.padHeld[std::size_t(b)]) continue;
    ReplayEvent pad;
    pad.action = ReplayEvent::Action::PadDown;
    pad.pad = static_cast<PadButton>(b);
    frameEvents_.push_back(pad);
  }
  frameEvents_.push_back({0,
                          state.pointerOverUI ? ReplayEvent::Action::PointerOverUi : ReplayEvent::Action::PointerOffUi,
                          KeyCode::None, ""});
}

// Flushing first brings in the frame in progress. startFrame_ stays as it is, so later events keep
// counting from the same frame 0.
std::vector<ReplayEvent> InputRecorder::takeEvents() {
  flushFrame();
  std::vector<ReplayEvent> out = std::move(events_);
  // A moved-from vector has no promised content; clearing it makes it surely empty for the events
  // that follow.
  events_.clear();
  return out;
}

// Drops whatever is buffered without writing it, so callers run stop first.
void InputRecorder::begin(std::int64_t startFrame) {
  events_.clear();
  frameEvents_.clear();
  // Left set from an earlier recording, this would swallow the first mouse release of the new one.
  mousePressTakenByUi_ = false;
  writeFailed_ = false;
  startFrame_ = startFrame;
  recording_ = true;
  // The controls as they are now, so the timeline's presses read as they were meant.
  for (auto& [name, value] : input_.controlSnapshot()) {
    ReplayEvent control;
    control.frame = 0;
    control.action = ReplayEvent::Action::Control;
    control.objectName = name;
    control.value = value;
    frameEvents_.push_back(std::move(control));
  }
}

bool InputRecorder::startFile(const std::filesystem::path& path) {
  stop();
  file_.open(path, std::ios::out | std::ios::trunc | std::ios::binary);
  if (!file_) {
    Debug::error("Recording not started: cannot create " + path.string());
    // A fresh stream drops the failure state of the refused open.
    file_ = std::ofstream();
    return false;
  }
  // Begun after the open has succeeded, so a failed open leaves the recorder stopped.
  begin(input_.framesApplied());
  path_ = path;
  file_ << kReplayHeader << '\n';
  // Flushed at once, so a crash before the first frame ends still leaves a file with its header.
  file_.flush();
  Debug::log("Recording input to " + path.string());
  return true;
}

// Does no harm when nothing is recording, which lets the start calls and the destructor run it
// without asking. The flush must come before the close, or the last frame would reach memory but
// not the file.
void InputRecorder::stop() {
  if (recording_) flushFrame();
  recording_ = false;
  if (file_.is_open()) file_.close();
}

void InputRecorder::onApplied(std::int64_t frame, const InputEvent& event) {
  if (!recording_) return;
  ReplayEvent out;
  // A UI press reported later in the frame that started the recording still belongs to frame 0.
  out.frame = std::max<std::int64_t>(0, frame - startFrame_);
  // All events in the buffer share one frame number, so an event of another frame pushes the older
  // ones out first. With startFrame_ at 120, frame 123 is recorded as 3 and frame 119 as 0.
  if (!frameEvents_.empty() && frameEvents_.front().frame != out.frame) flushFrame();
  switch (event.type) {
    case InputEvent::Type::Key:
      out.action = event.down ? ReplayEvent::Action::KeyDown : ReplayEvent::Action::KeyUp;
      out.key = event.key;
      break;
    case InputEvent::Type::MouseButton:
      if (event.button != 0) return;  // timelines carry the primary button only
      if (!event.down && mousePressTakenByUi_) {
        mousePressTakenByUi_ = false;  // its button up stands for it
        return;
      }
      out.action = event.down ? ReplayEvent::Action::MouseDown : ReplayEvent::Action::MouseUp;
      break;
    case InputEvent::Type::Ui:
      // Checked before the mouse press is looked for, so a skipped UI press leaves its mouse press
      // in the timeline.
      if (!isReplayableObjectName(event.command.objectName)) {
        Debug::warning("Recording: skipped a UI press on an object whose name cannot be written: \"" +
                       event.command.objectName + "\"");
        return;
      }
      switch (event.command.kind) {
        case UiCommand::Kind::PointerDown: out.action = ReplayEvent::Action::ButtonDown; break;
        case UiCommand::Kind::PointerUp: out.action = ReplayEvent::Action::ButtonUp; break;
        case UiCommand::Kind::Click: out.action = ReplayEvent::Action::Click; break;
      }
      out.objectName = event.command.objectName;
      if (event.reportedByUi && event.command.kind == UiCommand::Kind::PointerDown) {
        // The mouse press of this frame went to this button.
        auto press = std::find_if(frameEvents_.begin(), frameEvents_.end(),
                                  [](const ReplayEvent& e) { return e.action == ReplayEvent::Action::MouseDown; });
        if (press != frameEvents_.end()) {
          // A tap within one frame has its release here already; otherwise it is still to come.
          auto release = std::find_if(press, frameEvents_.end(),
                                      [](const ReplayEvent& e) { return e.action == ReplayEvent::Action::MouseUp; });
          mousePressTakenByUi_ = release == frameEvents_.end();
          // The release lies behind the press, so erasing it first keeps the press iterator valid;
          // the other order would not.
          if (release != frameEvents_.end()) frameEvents_.erase(release);
          frameEvents_.erase(press);
        }
      }
      break;
    case InputEvent::Type::Dialog:
      if (event.dialogButton == InputEvent::kDismissDialog) {
        out.action = ReplayEvent::Action::DialogDismiss;
      } else {
        out.action = ReplayEvent::Action::DialogAnswer;
        out.dialogButton = event.dialogButton;
      }
      break;
    case InputEvent::Type::PadButton:
      out.action = event.down ? ReplayEvent::Action::PadDown : ReplayEvent::Action::PadUp;
      out.pad = event.padButton;
      break;
    case InputEvent::Type::Control:
      // A control line reads its name up to the first blank and takes the rest as the value. A
      // name "music volume" with value 3 would come back as "music" with value "volume 3", so
      // spaces are refused in the name but allowed inside the value.
      if (!isReplayableObjectName(event.name) || event.name.find(' ') != std::string::npos ||
          !isReplayableObjectName(event.value)) {
        Debug::warning("Recording: skipped a control setting that cannot be written: \"" + event.name + "\"");
        return;
      }
      out.action = ReplayEvent::Action::Control;
      out.objectName = event.name;
      out.value = event.value;
      break;
    case InputEvent::Type::PointerOverUi:
      out.action = event.down ? ReplayEvent::Action::PointerOverUi : ReplayEvent::Action::PointerOffUi;
      break;
    case InputEvent::Type::PointerMove:
    case InputEvent::Type::Touch:
    case InputEvent::Type::PadConnection: return;  // not part of a timeline
  }
  frameEvents_.push_back(std::move(out));
}

void InputRecorder::flushFrame() {
  if (frameEvents_.empty()) return;
  // After one failed write the file is left alone, while events_ goes on receiving each frame.
  if (file_.is_open() && !writeFailed_) {
    for (const ReplayEvent& event : frameEvents_) file_ << formatReplayLine(event) << '\n';
    // Pushes the frame out now, so a failed write shows in the check below and a crash costs no
    // more than the current frame.
    file_.flush();
    if (!file_) {
      writeFailed_ = true;
      Debug::error("Recording: writing " + path_.string() + " failed; the rest is kept in memory only");
    }
  }
  events_.insert(events_.end(), std::make_move_iterator(frameEvents_.begin()),
                 std::make_move_iterator(frameEvents_.end()));
  frameEvents_.clear();
}

bool startRecording(World& world, const std::filesystem::path& path) {
  return world.get<InputRecorder>().startFile(path);
}

}  // namespace hp
