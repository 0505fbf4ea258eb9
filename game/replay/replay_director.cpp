#include "game/replay/replay_director.h"

#include "engine/core/debug.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/input/replay_player.h"
#include "engine/prefs/memory_prefs_store.h"
#include "game/gameflow/number_format.h"
#include "game/gameflow/xp_game_manager.h"
#include "game/persistence/aaa_settings.h"
#include "game/replay/ride_settings.h"
#include "game/replay/scene_seeds.h"

namespace hp {

/// The recorded input, from the first frame of the replay's scene on.
class RunFeed : public InputSource {
 public:
  RunFeed(const std::vector<ReplayEvent>& events, World& world) : player_(events), world_(world) {
    player_.releasePointerWhenDone = false;
  }

  void poll(InputSystem& input) override {
    if (startFrameCount_ < 0) {
      startFrameCount_ = world_.time().frameCount;
      // Far off the screen: a replayed press of the primary button must not land on whatever
      // the player's own pointer rests on; what the pointer was over is in the recording.
      input.setMousePosition({-100000.0f, -100000.0f});
    }
    player_.poll(input);
  }

  long long startFrameCount() const { return startFrameCount_; }

 private:
  ReplayPlayer player_;
  World& world_;
  long long startFrameCount_ = -1;
};

namespace {

bool isPress(const InputEvent& event) {
  switch (event.type) {
    case InputEvent::Type::Key:
    case InputEvent::Type::MouseButton:
    case InputEvent::Type::PadButton: return event.down;
    case InputEvent::Type::Touch: return event.phase == TouchPhase::Began;
    case InputEvent::Type::Ui: return event.command.kind != UiCommand::Kind::PointerUp;
    default: return false;
  }
}

}  // namespace

ReplayDirector::ReplayDirector(World& world) : world_(world) {
  sceneSubscription_ =
      world.sceneManager().sceneBuilding.subscribe([this](const std::string& name) { sceneBuilding(name); }, this);
  inputSubscription_ =
      world.get<InputSystem>().withheld.subscribe([this](const InputEvent& event) { withheld(event); }, this);
}

ReplayDirector::~ReplayDirector() {
  world_.sceneManager().sceneBuilding.unsubscribe(sceneSubscription_);
  if (auto* input = world_.find<InputSystem>()) input->withheld.unsubscribe(inputSubscription_);
  // At shutdown the save gets its own store back and nothing more.
  if (saved_) {
    if (auto* prefs = world_.find<PrefsService>()) prefs->setStore(saved_);
  }
}

void ReplayDirector::watch(std::shared_ptr<const RunRecord> record, const std::string& sceneName) {
  if (!record) return;
  if (state_ == State::Playing) endInput();
  // Watching again from a replay's panel keeps the save it took away the first time.
  if (!saved_) saved_ = world_.get<PrefsService>().shared();
  record_ = std::move(record);
  sceneName_ = sceneName;
  state_ = State::Pending;
  world_.get<SceneSeeds>().useForNextScene(record_->header.seed);
  Debug::log("Replay: watching a run of " + record_->header.place + " by " + record_->header.rider + " (" +
             std::to_string(record_->results.score) + " points)");
}

void ReplayDirector::sceneBuilding(const std::string& name) {
  if (state_ == State::Pending && name == sceneName_) {
    begin();
  } else if (state_ != State::Off) {
    leave();
  }
}

void ReplayDirector::begin() {
  // A copy of the save holding the run's settings: whatever the replay writes stays in it.
  auto copy = std::make_shared<MemoryPrefsStore>(saved_->entries());
  applyRideSettings(*copy, record_->header.settings);
  world_.get<PrefsService>().setStore(copy);
  QuorvelStudio::AAASettings::reload();
  // Every run's first frame is a frame at full time scale (every way into the game scene sets
  // it), and its time passes before the game manager sets the run's own scale.
  world_.time().timeScale = 1;
  feed_ = std::make_shared<RunFeed>(record_->input, world_);
  InputSystem& input = world_.get<InputSystem>();
  // The controls come from the recording's own lines, not from the save.
  input.markReplaying();
  input.playExclusively(feed_);
  startFrameCount_ = -1;
  crashFrame_ = -1;
  matched_ = false;
  state_ = State::Playing;
}

std::int64_t ReplayDirector::frame() const {
  long long start = startFrameCount_;
  if (feed_ && feed_->startFrameCount() >= 0) start = feed_->startFrameCount();
  return start >= 0 ? world_.time().frameCount - start : -1;
}

void ReplayDirector::endInput() {
  if (!feed_) return;
  startFrameCount_ = feed_->startFrameCount();
  InputSystem& input = world_.get<InputSystem>();
  input.endExclusive();
  input.removeSource(*feed_);
  input.overridePointerOverUI(std::nullopt);
  feed_.reset();
  setSlow(false);
}

void ReplayDirector::giveSaveBack() {
  if (!saved_) return;
  world_.get<PrefsService>().setStore(saved_);
  QuorvelStudio::AAASettings::reload();
  saved_.reset();
  world_.get<InputSystem>().markReplayOver();
}

void ReplayDirector::leave() {
  endInput();
  giveSaveBack();
  record_.reset();
  state_ = State::Off;
  Debug::log("Replay left; the save is the game's own again");
}

void ReplayDirector::stopWatching() {
  if (state_ != State::Off) leave();
}

void ReplayDirector::withheld(const InputEvent& event) {
  if (state_ == State::Playing && isPress(event)) skip();
}

void ReplayDirector::skip() {
  if (state_ != State::Playing) return;
  endInput();
  // What the player does on the panel from here on (a video's coins) is the player's own.
  giveSaveBack();
  state_ = State::Over;
  Debug::log("Replay skipped at frame " + std::to_string(frame()));
  skipped.raise();
  if (XPGameManager* game = XPGameManager::instance.get()) game->EndReplayNow();
}

void ReplayDirector::noteCrash() {
  if (state_ == State::Playing && crashFrame_ < 0) crashFrame_ = frame();
}

void ReplayDirector::replayOver(std::int32_t score, float height) {
  if (state_ != State::Playing || !record_) return;
  endInput();
  giveSaveBack();
  state_ = State::Over;
  const RunResults& recorded = record_->results;
  matched_ = score == recorded.score && height == recorded.height && crashFrame_ == recorded.crashFrame;
  const std::string what = "score " + std::to_string(score) + ", height " + NumberFormat::general(height) +
                           ", crash at frame " + std::to_string(crashFrame_);
  if (matched_) {
    Debug::log("Replay over: " + what + ", as recorded");
  } else {
    Debug::warning("Replay over: " + what + "; the recording ended with score " + std::to_string(recorded.score) +
                   ", height " + NumberFormat::general(recorded.height) + ", crash at frame " +
                   std::to_string(recorded.crashFrame));
  }
}

void ReplayDirector::onPhase(FramePhase phase) {
  if (phase != FramePhase::BeforeGui || state_ != State::Playing || !record_) return;
  const RunResults& r = record_->results;
  const std::int64_t now = frame();
  const std::int64_t from = r.lastTakeoffFrame >= 0 ? r.lastTakeoffFrame : r.crashFrame - 60;
  const std::int64_t until = r.crashFrame >= 0 ? r.crashFrame + kSlowAfterCrash : from + 240;
  setSlow(from >= 0 && now >= from && now < until);
}

void ReplayDirector::setSlow(bool slow) {
  if (slow == slow_) return;
  slow_ = slow;
  TimeState& time = world_.time();
  if (slow) {
    speedBefore_ = time.presentationSpeed;
    time.presentationSpeed = speedBefore_ * kSlowMotion;
  } else {
    time.presentationSpeed = speedBefore_;
  }
}

}  // namespace hp
