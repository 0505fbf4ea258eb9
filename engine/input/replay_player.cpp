/*
 * Feeds a frame-ordered list of input events into the input system, one poll per frame. A cursor
 * into the list and a frame counter carry the progress: a poll hands over the events whose frame
 * has come, then counts the frame. startReplay loads and parses the file, marks the input as
 * replaying, and only then registers the player as a source; a parse error returns before the
 * world is touched.
 */
#include "engine/input/replay_player.h"

#include <algorithm>
#include <memory>

#include "engine/core/debug.h"
#include "engine/core/world.h"
#include "engine/input/input.h"

namespace hp {

// The sort must be stable: a press and release on the same frame have to stay in that order. It
// must also be sorted at all, since poll stops at the first event still in the future.
ReplayPlayer::ReplayPlayer(std::vector<ReplayEvent> events) : events_(std::move(events)) {
  // Parsed timelines are already in order; timelines built in code may not be.
  std::stable_sort(events_.begin(), events_.end(),
                   [](const ReplayEvent& a, const ReplayEvent& b) { return a.frame < b.frame; });
}

void ReplayPlayer::poll(InputSystem& input) {
  // With events on frames 0, 0 and 2, the first poll plays two, the second none, the third the
  // last.
  for (; next_ < events_.size() && events_[next_].frame <= frame_; ++next_) {
    const ReplayEvent& e = events_[next_];
    switch (e.action) {
      case ReplayEvent::Action::KeyDown: input.pressKey(e.key); break;
      case ReplayEvent::Action::KeyUp: input.releaseKey(e.key); break;
      case ReplayEvent::Action::MouseDown: input.pressMouseButton(0); break;
      case ReplayEvent::Action::MouseUp: input.releaseMouseButton(0); break;
      case ReplayEvent::Action::ButtonDown: input.sendUiCommand({UiCommand::Kind::PointerDown, e.objectName}); break;
      case ReplayEvent::Action::ButtonUp: input.sendUiCommand({UiCommand::Kind::PointerUp, e.objectName}); break;
      case ReplayEvent::Action::Click: input.sendUiCommand({UiCommand::Kind::Click, e.objectName}); break;
      case ReplayEvent::Action::DialogAnswer: input.answerDialog(e.dialogButton); break;
      case ReplayEvent::Action::DialogDismiss: input.dismissDialog(); break;
      case ReplayEvent::Action::PadDown: input.pressPadButton(e.pad); break;
      case ReplayEvent::Action::PadUp: input.releasePadButton(e.pad); break;
      case ReplayEvent::Action::Control: input.sendControl(e.objectName, e.value); break;
      case ReplayEvent::Action::PointerOverUi: input.overridePointerOverUI(true); break;
      case ReplayEvent::Action::PointerOffUi: input.overridePointerOverUI(false); break;
    }
  }
  // An empty timeline never touches the override.
  if (finished() && releasePointerWhenDone && !events_.empty()) input.overridePointerOverUI(std::nullopt);
  ++frame_;
}

bool startReplay(World& world, const std::filesystem::path& path) {
  ReplayParseResult parsed = loadReplayFile(path);
  if (!parsed.ok()) {
    Debug::error("Replay not played: " + parsed.error);
    return false;
  }
  // Logged before the move below, which takes the events out of parsed.
  Debug::log("Replay: playing " + std::to_string(parsed.events.size()) + " events from " + path.string());
  // Its presses mean what they meant when it was recorded: the controls come from its own
  // control lines, or are the defaults, not the save's.
  world.get<InputSystem>().markReplaying();
  world.get<InputSystem>().addSource(std::make_shared<ReplayPlayer>(std::move(parsed.events)));
  return true;
}

}  // namespace hp
