#pragma once
// Input timelines: a plain-text file of what the player did, one event a line.
//
//   # halfpipe input v1
//   120 key down W
//   150 key up W
//   200 mouse down
//   230 mouse up
//   300 button down SUPERMAN
//   330 button up SUPERMAN
//   400 click MenuStartButton
//   460 dialog answer 0
//   520 dialog dismiss
//   540 pad down South
//   560 pad up South
//   580 pointer over ui
//   600 pointer off ui
//
// Pad lines name the button by its place on the pad (engine/input/pad_button.h).
//
// Control lines carry the player's control settings, so a replay reads its presses as they were
// meant: a recording starts with every one of them on frame 0 and takes down each change; a
// timeline with none plays with the default controls, whatever the save holds.
//
//   0 control TRICK_UP key:K key:UpArrow pad:DpadUp pad:StickUp
//   0 control ToggleTricks 0
//   0 control GameSpeed 100
//
// The number is the frame of play, counted from 0 for the first frame the timeline is played
// (or recorded). Lines starting with '#' are comments, blank lines are skipped. An object name
// is the rest of the line, so names with inner spaces survive a round trip. Frames never go
// backwards. Any malformed line rejects the whole file: a half-played timeline would only
// mislead. A UTF-8 byte-order mark at the very start is skipped (some editors write one).
//
// "pointer over ui" and "pointer off ui" say where the pointer was when it crossed the interface:
// a timeline carries no pointer position, yet the flip's keys are ignored while the pointer is
// over the interface, so a replay has to know.
//
// A file is read a block at a time, never whole, and only a plain file is read (not a folder, a
// device or a FIFO). It may hold at most kMaxReplayBytes, a line at most kMaxReplayLineBytes.
//
// Other formats build on the timeline (a recorded run is one): they name their own first line and
// take the lines that are not events themselves (TimelineFormat).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/key_code.h"
#include "engine/input/pad_button.h"

namespace hp {

struct ReplayEvent {
  enum class Action {
    KeyDown,
    KeyUp,
    MouseDown,
    MouseUp,
    ButtonDown,
    ButtonUp,
    Click,
    DialogAnswer,
    DialogDismiss,
    PadDown,
    PadUp,
    Control,
    PointerOverUi,
    PointerOffUi
  };
  std::int64_t frame = 0;
  Action action = Action::KeyDown;
  KeyCode key = KeyCode::None;       // key events only
  std::string objectName;            // button and click events; control: the setting's name
  int dialogButton = 0;              // dialog answers only: the button's index, 0 first
  PadButton pad = PadButton::South;  // pad events only
  std::string value{};               // control events only
  bool operator==(const ReplayEvent&) const = default;
};

inline constexpr std::string_view kReplayHeader = "# halfpipe input v1";
/// Ten hours of a busy player's input fit many times over; /dev/zero or a stray video does not.
inline constexpr std::uintmax_t kMaxReplayBytes = 16u * 1024u * 1024u;
inline constexpr std::size_t kMaxReplayLineBytes = 4096;

struct ReplayParseResult {
  std::vector<ReplayEvent> events;
  /// Empty on success; otherwise "<file>:<line>: <what is wrong>".
  std::string error;
  bool ok() const { return error.empty(); }
};

/// A format built on the timeline: its own first line, and a reader of its lines that are not
/// events.
struct TimelineFormat {
  /// The line the file must start with, "# <name> v<N>" ("# halfpipe replay v1"). A first line
  /// of the same name and another version is refused as such. Empty: the plain timeline, whose
  /// "# halfpipe input v1" line may be left out.
  std::string_view firstLine;
  /// Takes a line that is neither blank, a comment nor an event (one starting with a digit);
  /// returns what is wrong with it, or "" when it was taken. Unset: such a line is an error.
  std::function<std::string(std::string_view line)> otherLine;
};

/// Parses a timeline; `sourceName` names it in errors (the file path).
ReplayParseResult parseReplay(std::string_view text, std::string_view sourceName, const TimelineFormat& format = {});
/// Reads and parses a timeline file; an unreadable, non-plain or oversized file is an error
/// naming it.
ReplayParseResult loadReplayFile(const std::filesystem::path& path, const TimelineFormat& format = {});

/// One event as a timeline line, without the newline.
std::string formatReplayLine(const ReplayEvent& event);
/// A whole timeline: the header, then one line per event.
std::string formatReplay(const std::vector<ReplayEvent>& events);
/// Whether an object name can be written so that it reads back the same (non-empty, printable,
/// no leading or trailing blanks).
bool isReplayableObjectName(std::string_view name);

}  // namespace hp
