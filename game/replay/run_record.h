#pragma once
// One run as it was played: what was ridden (the header), how it ended, the player's input
// frame by frame from the run's first frame, and the rider's path (one pose a frame) that a
// ghost rides.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/replay.h"
#include "engine/prefs/prefs.h"
#include "game/ride/trick.h"

namespace hp {

struct RunHeader {
  /// The game version that recorded it: a run plays the same only on the version that rode it.
  std::string gameVersion;
  /// What the world's random numbers were seeded with when the run's scene was built.
  std::uint64_t seed = 0;
  std::string place;
  std::string rider;
  std::string scooter;
  /// Ridden with the on-screen trick buttons.
  bool touch = false;
  /// "YYYY-MM-DD" of the daily challenge the run rode; empty for a run of the player's own.
  std::string challenge;
  /// The stored settings the ride read (choices, the rider's and scooter's attributes, trick
  /// unlocks, the tutorial), so that a replay rides exactly them.
  std::vector<PrefsEntry> settings;
};

struct RunResults {
  std::int32_t score = 0;
  std::int32_t tricks = 0;
  float height = 0;
  /// Frames counted from the run's first frame (0); -1 when there was none.
  std::int64_t crashFrame = -1;
  std::int64_t lastTakeoffFrame = -1;
  /// Frames the recording covers.
  std::int64_t frames = 0;
};

/// The rider where the player saw it at the end of a frame, quantised as the file keeps it
/// (millimetres, and 1/100000 of each rotation component), so a ghost read from a file and one
/// kept in memory ride the same path.
struct RiderPose {
  Vec3 position{0};
  Quat rotation{1, 0, 0, 0};
  Trick trick = Trick::NONE;
  bool operator==(const RiderPose&) const = default;

  static RiderPose quantised(Vec3 position, Quat rotation, Trick trick);
};

/// From this frame on, the score read this.
struct ScoreMark {
  std::int64_t frame = 0;
  std::int32_t score = 0;
  bool operator==(const ScoreMark&) const = default;
};

struct RunRecord {
  RunHeader header;
  RunResults results;
  std::vector<ReplayEvent> input;
  /// Pose of frame N at index N, while the rider rode (a crash ends it).
  std::vector<RiderPose> poses;
  std::vector<ScoreMark> scores;

  /// The score shown at `frame` (0 before the first mark).
  std::int32_t scoreAt(std::int64_t frame) const;
};

}  // namespace hp
