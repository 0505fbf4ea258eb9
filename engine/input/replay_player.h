#pragma once
// Plays an input timeline into the world's input, frame by frame.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/input/input_source.h"
#include "engine/input/replay.h"

namespace hp {

class World;

class ReplayPlayer : public InputSource {
 public:
  explicit ReplayPlayer(std::vector<ReplayEvent> events);

  /// Frame 0 is the first poll: the events of a line take effect in the frame of its number.
  void poll(InputSystem& input) override;
  bool finished() const override { return next_ >= events_.size(); }

  std::int64_t framesPlayed() const { return frame_; }
  std::size_t eventsPlayed() const { return next_; }

  /// Whether the pointer goes back to the UI's own finding after the last line (a plain replay);
  /// a replayed run keeps the last recorded state until the run is over.
  bool releasePointerWhenDone = true;

 private:
  std::vector<ReplayEvent> events_;
  std::size_t next_ = 0;
  std::int64_t frame_ = 0;
};

/// Loads the timeline file and plays it into the world's input from its next frame. A file that
/// cannot be read or holds a malformed line is logged as an error and nothing is played.
bool startReplay(World& world, const std::filesystem::path& path);

}  // namespace hp
