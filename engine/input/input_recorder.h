#pragma once
// Records what the player does (keys, the primary mouse button, presses of named UI buttons) as
// an input timeline that a ReplayPlayer plays back on the same frames.
//
// A timeline carries no pointer position, so a mouse press that the UI took is recorded as the
// button press alone ("button down NAME" ... "button up NAME"): played back, the press reaches
// the same button instead of whatever lies under a pointer that is not replayed.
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

  void onPhase(FramePhase phase) override;

  /// Starts a new recording in memory; frame 0 is the next frame whose input is applied.
  void start();
  /// Starts a new recording in memory whose frame 0 is the frame being played: it opens with the
  /// controls and what is held now (keys, the primary button, pad buttons, the pointer over the
  /// interface or not), so a replay started at that frame's input sees the same state.
  void startFromThisFrame();
  /// The events recorded so far (the current frame included); the recording goes on empty.
  std::vector<ReplayEvent> takeEvents();
  /// Starts a new recording that is also written to `path` frame by frame as it happens, so a
  /// crash keeps everything up to the last whole frame. False (with an error line) when the
  /// file cannot be created; nothing is recorded then.
  bool startFile(const std::filesystem::path& path);
  /// Ends the recording; what the current frame did so far is kept.
  void stop();
  bool recording() const { return recording_; }

  /// Every event of the frames completed so far (the current frame joins at its end).
  const std::vector<ReplayEvent>& events() const { return events_; }
  std::string text() const { return formatReplay(events_); }

 private:
  void begin(std::int64_t startFrame);
  void onApplied(std::int64_t frame, const InputEvent& event);
  void flushFrame();

  InputSystem& input_;
  Event<std::int64_t, const InputEvent&>::SubscriptionId subscription_ = 0;
  bool recording_ = false;
  std::int64_t startFrame_ = 0;
  std::vector<ReplayEvent> frameEvents_;  // the current frame, until it ends
  std::vector<ReplayEvent> events_;
  bool mousePressTakenByUi_ = false;
  std::ofstream file_;
  std::filesystem::path path_;
  bool writeFailed_ = false;
};

/// Records the world's input into the timeline file `path` from its next frame on.
bool startRecording(World& world, const std::filesystem::path& path);

}  // namespace hp
