#pragma once
// Plays a recorded run again in the game scene. From the scene's first frame the recorded input
// is the only input the game hears (the player's own is held back; a press skips to the end);
// the scene is built with the recorded seed; the save is swapped for a copy in memory that holds
// the run's recorded settings, so the replay rides what was ridden and writes nothing at all to
// the save. The last jump and the crash play at a quarter of the speed with the camera closer.
// The replayed run's own game over (or a skip) brings the panel back and gives the save back:
// what the player does on the panel (a video's coins) is the player's own.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/core/system.h"
#include "engine/input/input.h"
#include "game/replay/run_record.h"

namespace hp {

class PrefsStore;
class RunFeed;
class World;

class ReplayDirector : public System {
 public:
  /// The last jump and the crash play at this share of the speed.
  static constexpr double kSlowMotion = 0.25;
  /// Frames after the crash that still play slowly.
  static constexpr std::int64_t kSlowAfterCrash = 120;

  explicit ReplayDirector(World& world);
  ~ReplayDirector() override;

  /// Sets up the replay of `record` in the scene `sceneName`, which the caller then loads (the
  /// game scene). Also from a replay's own game-over panel, to watch it again.
  void watch(std::shared_ptr<const RunRecord> record, const std::string& sceneName);
  /// A replay's scene is built or about to be (until that scene is left).
  bool watching() const { return state_ != State::Off; }
  /// Its recorded input is still playing (not yet over or skipped).
  bool playing() const { return state_ == State::Playing; }
  const RunRecord* record() const { return record_.get(); }
  std::shared_ptr<const RunRecord> shared() const { return record_; }
  /// The replayed run's frame (0 at its first); -1 before it starts.
  std::int64_t frame() const;
  /// The slow part: the camera closes in.
  bool slowMotion() const { return slow_; }

  /// Ends the input at once; the game-over panel comes back (the game manager shows it).
  void skip();
  /// Gives the save back now (the player leaves the replay's panel for the menu).
  void stopWatching();
  /// The replayed run crashed in this frame.
  void noteCrash();
  /// The replayed run's game over: its input ends, the player has the panel again. Says in the
  /// log whether the run ended as recorded.
  void replayOver(std::int32_t score, float height);
  /// Whether the replay's run ended as the recording did (known at its game over).
  bool matched() const { return matched_; }
  /// Raised when a press skipped the replay.
  Event<> skipped;

  void onPhase(FramePhase phase) override;

 private:
  enum class State { Off, Pending, Playing, Over };

  void sceneBuilding(const std::string& name);
  void begin();
  void endInput();
  void giveSaveBack();
  void leave();
  void withheld(const InputEvent& event);
  void setSlow(bool slow);

  World& world_;
  State state_ = State::Off;
  std::shared_ptr<const RunRecord> record_;
  std::shared_ptr<RunFeed> feed_;
  std::shared_ptr<PrefsStore> saved_;
  std::string sceneName_;
  long long startFrameCount_ = -1;
  std::int64_t crashFrame_ = -1;
  bool matched_ = false;
  bool slow_ = false;
  double speedBefore_ = 1;
  Event<const std::string&>::SubscriptionId sceneSubscription_ = 0;
  Event<const InputEvent&>::SubscriptionId inputSubscription_ = 0;
};

}  // namespace hp
