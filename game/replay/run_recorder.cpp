#include "game/replay/run_recorder.h"

#include "engine/core/debug.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input_recorder.h"
#include "game/gameflow/xp_game_manager.h"
#include "game/ride/scooter_controller.h"

namespace hp {

RunRecorder::RunRecorder(World& world) : world_(world), input_(std::make_unique<InputRecorder>(world)) {}

RunRecorder::~RunRecorder() = default;

void RunRecorder::begin(RunHeader header, ScooterController* rider) {
  // Emptied rather than replaced: the vectors keep their room, so a long session of runs does
  // not allocate anew for every one.
  current_.header = std::move(header);
  current_.results = {};
  current_.input.clear();
  current_.poses.clear();
  current_.scores.clear();
  input_->startFromThisFrame();
  // A replay starts its run's first frame at full time scale, as every way into a run does.
  const TimeState& time = world_.time();
  if (time.deltaTime != std::min(time.unscaledDeltaTime, time.maximumDeltaTime)) {
    Debug::warning("Run recording: this run's first frame ran at time scale " +
                   std::to_string(time.deltaTime / time.unscaledDeltaTime) + "; its replay may not end as it did");
  }
  rider_ = rider;
  recording_ = true;
  startFrameCount_ = world_.time().frameCount;
  wasInAir_ = false;
  posesEnded_ = false;
}

std::int64_t RunRecorder::frame() const { return recording_ ? world_.time().frameCount - startFrameCount_ : -1; }

void RunRecorder::markCrash() {
  if (recording_ && current_.results.crashFrame < 0) current_.results.crashFrame = frame();
}

void RunRecorder::onPhase(FramePhase phase) {
  // After physics and the tweens, where the player sees the rider this frame.
  if (phase == FramePhase::BeforeGui && recording_) sample();
}

void RunRecorder::sample() {
  const std::int64_t now = frame();
  current_.results.frames = now + 1;
  if (const XPGameManager* game = XPGameManager::instance.get()) {
    if (current_.scores.empty() ? game->score != 0 : current_.scores.back().score != game->score) {
      current_.scores.push_back({now, game->score});
    }
  }
  ScooterController* rider = rider_.get();
  if (posesEnded_ || !rider || !rider->gameObject().activeInHierarchy() || current_.results.crashFrame >= 0) {
    posesEnded_ = true;  // the ghost's path ends where the rider left the ramp
    return;
  }
  if (rider->inAir && !wasInAir_) current_.results.lastTakeoffFrame = now;
  wasInAir_ = rider->inAir;
  if (current_.poses.size() >= kMaxPoses) {
    posesEnded_ = true;
    Debug::log("Run recording: the rider's path is kept for the first half hour only");
    return;
  }
  const Transform& t = rider->transform();
  current_.poses.push_back(RiderPose::quantised(t.position(), t.rotation(), rider->currentTrick));
}

std::shared_ptr<const RunRecord> RunRecorder::finish(std::int32_t score, std::int32_t tricks, float height) {
  if (!recording_) return nullptr;
  recording_ = false;
  current_.input = input_->takeEvents();
  input_->stop();
  current_.results.score = score;
  current_.results.tricks = tricks;
  current_.results.height = height;
  if (current_.input.size() > kMaxEvents) {
    Debug::warning("Run recording: " + std::to_string(current_.input.size()) +
                   " input events are more than a replay keeps; this run is not kept");
    return nullptr;
  }
  Debug::log("Run recorded: " + std::to_string(current_.results.frames) + " frames, " +
             std::to_string(current_.input.size()) + " input events, " + std::to_string(current_.poses.size()) +
             " poses");
  // The previous run's room is reused when nothing else holds it any more.
  if (!last_ || last_.use_count() > 1) last_ = std::make_shared<RunRecord>();
  std::swap(*last_, current_);
  return last_;
}

void RunRecorder::abandon() {
  if (!recording_) return;
  recording_ = false;
  input_->stop();
}

}  // namespace hp
