#pragma once
// Recorded runs on disk: a text file that extends the input timeline with a header.
//
//   # halfpipe replay v1
//   game 0.1.0                       version that recorded it (a run plays the same only there)
//   seed 1234567                     the scene's random seed
//   place City
//   rider Dom
//   scooter Whirlwind
//   touch off                        on: ridden with the on-screen trick buttons
//   challenge 2024-05-01             only for a daily challenge's run
//   setting AAA_Tutorial=int:0       one line per stored setting the ride read (typed as
//   setting AAA_Players_Dom_balance=float:1    --set-pref types them)
//   result score 4210                how the run ended
//   result tricks 7
//   result height 4.5
//   result crash 1650                frames, counted from the run's first frame (0)
//   result takeoff 1500              the last jump's takeoff
//   result frames 1700
//   scored 310 250                   from frame 310 on the score read 250
//   120 key down W                   the input, exactly as "# halfpipe input v1" timelines
//   150 key up W
//   pose 0.1 1.25 -3.5 1 0 0 0 0     the rider at the end of each frame, from frame 0: position
//                                    (x y z, metres), rotation (w x y z) and the trick held
//
// Header lines come first; "scored", the input and "pose" lines follow in any mix, each kind in
// frame order. Lines starting with '#' are comments. A file is refused whole, with its file and
// line, when a line is malformed, a header line is missing, or it comes from another version of
// the file format or of the game.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "game/replay/run_record.h"

namespace hp {

inline constexpr std::string_view kRunFileFirstLine = "# halfpipe replay v1";

struct RunFileResult {
  std::optional<RunRecord> record;  // empty on error
  /// "<file>:<line>: <what is wrong>" or "<file>: <what is wrong>".
  std::string error;
};

struct RunFileReading {
  /// The version this game is; a file recorded by another is refused. Empty: any version.
  std::string gameVersion;
  /// False skips the pose lines (a header and input are all a replay needs).
  bool poses = true;
};

/// Whether the file starts like a recorded run (and not like a plain input timeline).
bool looksLikeRunFile(const std::filesystem::path& path);

RunFileResult parseRunFile(std::string_view text, std::string_view sourceName, const RunFileReading& reading);
RunFileResult loadRunFile(const std::filesystem::path& path, const RunFileReading& reading);

/// The whole file as text (tests, small runs); `poses` false leaves the rider's path out.
std::string formatRunFile(const RunRecord& record, bool poses = true);
/// Writes the run next to `path` and moves it into place, so a crash while writing never leaves
/// half a file where a good one was. False (with an error line) when it could not be written.
bool writeRunFile(const std::filesystem::path& path, const RunRecord& record, bool poses = true);

}  // namespace hp
