#pragma once
// Records what the player does (keys, the primary mouse button, presses of named UI buttons) as
// an input timeline that a ReplayPlayer plays back on the same frames.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/system.h"
#include "engine/input/input.h"
#include "engine/input/replay.h"

namespace hp {

class World;

class InputRecorder : public System {
 public:
  explicit InputRecorder(World& world);
  ~InputRecorder() override;

  /// Starts a new recording in memory; frame 0 is the next frame whose input is applied.
  void start();
  /// Starts a new recording that is also written to `path` line by line as it happens, so a
  /// crash keeps everything up to the last event. False (with an error line) when the file
  /// cannot be created; nothing is recorded then.
  bool startFile(const std::filesystem::path& path);
  void stop();
  bool recording() const { return recording_; }

  const std::vector<ReplayEvent>& events() const { return events_; }
  std::string text() const { return formatReplay(events_); }

 private:
  void begin();
  void onApplied(std::int64_t frame, const InputEvent& event);
  void record(ReplayEvent event);

  InputSystem& input_;
  Event<std::int64_t, const InputEvent&>::SubscriptionId subscription_ = 0;
  bool recording_ = false;
  std::int64_t startFrame_ = 0;
  std::vector<ReplayEvent> events_;
  std::ofstream file_;
  std::filesystem::path path_;
  bool writeFailed_ = false;
};

/// Records the world's input into the timeline file `path` from its next frame on.
bool startRecording(World& world, const std::filesystem::path& path);

}  // namespace hp
