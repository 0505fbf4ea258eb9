#pragma once
// Records the run being played: its input from the run's first frame, the rider's pose at the
// end of every frame, the score as it changes, the last takeoff and the crash. Each run starts a
// new record; the one before is kept until then (the game-over panel's replay), so a session of
// any length holds at most two runs.
#include <cstdint>
#include <memory>

#include "engine/core/object.h"
#include "engine/core/system.h"
#include "game/replay/run_record.h"

namespace hp {

class InputRecorder;
class ScooterController;
class World;

class RunRecorder : public System {
 public:
  /// A run longer than this keeps its input but no more poses (a ghost stops there). Half an hour.
  static constexpr std::size_t kMaxPoses = 30 * 60 * 60;
  /// A run with more input than this is not kept as a replay (a stuck key repeating for hours).
  static constexpr std::size_t kMaxEvents = 200'000;

  explicit RunRecorder(World& world);
  ~RunRecorder() override;

  /// Starts recording the run whose first frame is the one being played.
  void begin(RunHeader header, ScooterController* rider);
  /// The rider crashed in this frame.
  void markCrash();
  /// Ends the record with the run's results; it becomes `last()`. Null when nothing was
  /// recorded, or the run outgrew what a replay keeps.
  std::shared_ptr<const RunRecord> finish(std::int32_t score, std::int32_t tricks, float height);
  /// Drops the run being recorded (its scene is gone before its game over).
  void abandon();

  bool recording() const { return recording_; }
  /// The run's frame being played (0 at its first); -1 when not recording.
  std::int64_t frame() const;
  const RunRecord& current() const { return current_; }
  std::shared_ptr<const RunRecord> last() const { return last_; }

  void onPhase(FramePhase phase) override;

 private:
  void sample();

  World& world_;
  std::unique_ptr<InputRecorder> input_;
  RunRecord current_;
  std::shared_ptr<RunRecord> last_;
  Ref<ScooterController> rider_;
  bool recording_ = false;
  long long startFrameCount_ = 0;
  bool wasInAir_ = false;
  bool posesEnded_ = false;
};

}  // namespace hp
