/*
 * Moves an object along a container's waypoints by building a fresh path tween for a run and
 * deciding, when it completes, what the next run is. startMove reads the waypoints' present
 * positions and passes points and matching container indices to playPath, whose completion
 * callback leads to onPathEnd. There the loop type restarts, reverses, shuffles or, for yoyo,
 * retraces the saved points. Height steps move just the waypoints and set a flag; the second yoyo
 * arrival consumes it and lifts or lowers the object before the next run.
 */
#include "game/track/spline_move_maf.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/core/debug.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "game/gameflow/xp_game_manager.h"
#include "game/gameflow/xp_ui_man.h"
#include "game/track/path_container.h"
#include "game/track/waypoint_height_step.h"

namespace hp {

namespace {

// std::to_chars without a precision writes the fewest digits that read back as the same float, so
// 0.1f gives "0.1" where std::to_string gives "0.100000".
std::string shortestNumber(float value) {
  char buffer[32];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  if (error != std::errc()) return "0";
  return std::string(buffer, end);
}

// Shorter than this the path is treated as no path at all: a zero-length run would end in the
// same tween step and, looping, start again for ever inside one frame.
constexpr float kShortestPath = 1e-4f;

}  // namespace

// The angles are taken before the path check because update applies the locks even when there is
// no path.
void splineMoveMaf::start() {
  lockedEuler_ = transform().eulerAngles();
  if (!pathContainer) {
    Debug::warning(gameObject().name() + " has no path! Please set Path Container.");
    return;
  }
  if (onStart) startMove();
}

// Runs after whatever turned the object and overrides it: locked x and y go back to their
// first-frame values, and z is written as zero each frame.
void splineMoveMaf::update() {
  Vec3 euler = transform().eulerAngles();
  if (lockRotation.x) euler.x = lockedEuler_.x;
  if (lockRotation.y) euler.y = lockedEuler_.y;
  transform().setEulerAngles({euler.x, euler.y, 0.0f});
}

// The tween callbacks hold a plain pointer to this component, so they must not outlive it.
void splineMoveMaf::onDestroy() {
  tween_.kill();
  curvePath_.kill();
  heightMove_.kill();
}

std::vector<int> splineMoveMaf::runOrder() const {
  const int count = pathContainer ? int(pathContainer->points().size()) : 0;
  std::vector<int> order;
  // A shuffled order counts only while it matches the waypoint count; after points are added or
  // removed its indices could lie outside the container. It is empty until the first arrival, so
  // the first random run goes in container order.
  if (loopType == MoveLoopType::random && int(randomOrder_.size()) == count) {
    order = randomOrder_;
  } else {
    for (int i = 0; i < count; ++i) order.push_back(i);
  }
  if (reverse) std::reverse(order.begin(), order.end());
  return order;
}

void splineMoveMaf::startMove() {
  if (!pathContainer) {
    Debug::warning(gameObject().name() + " has no path! Please set Path Container.");
    return;
  }
  const std::vector<Vec3> all = pathContainer->positions(local);
  // With moveToPath the object's own position supplies the first point, so one waypoint is enough
  // to make a leg.
  const int needed = moveToPath ? 1 : 2;
  if (int(all.size()) < needed) {
    Debug::warning(gameObject().name() + ": the path needs at least " + std::to_string(needed) + " waypoints to move");
    return;
  }
  tween_.kill();
  curvePath_.kill();
  heightMove_.kill();

  const std::vector<int> order = runOrder();
  // The start point applies to the first run alone; later runs begin at the head of the order.
  const int first = firstRun_ ? std::clamp(startPoint, 0, int(order.size()) - 1) : 0;
  firstRun_ = false;

  Transform& self = transform();
  const Vec3 before = local ? self.localPosition() : self.position();
  auto keepLocked = [&](Vec3 p) {
    if (lockPosition.x) p.x = before.x;
    if (lockPosition.y) p.y = before.y;
    if (lockPosition.z) p.z = before.z;
    return p;
  };

  // Which container index each point of the tween stands for.
  std::vector<int> indices;
  // Without moveToPath the object is placed on the start point and travels to the ones after it.
  // With four waypoints and startPoint 1 the indices are 2, 3; with moveToPath they are 1, 2, 3.
  for (int i = moveToPath ? first : first + 1; i < int(order.size()); ++i) indices.push_back(order[i]);
  if (!moveToPath) {
    const Vec3 startAt = keepLocked(all[order[first]]);
    if (local) {
      self.setLocalPosition(startAt);
    } else {
      self.setPosition(startAt);
    }
  }
  // Starting on the last waypoint leaves nothing to travel, so the run counts as finished at once.
  // firstRun_ is already false, so a looping restart begins at the head of the order and does not
  // come back here.
  if (indices.empty()) {
    onPathEnd();
    return;
  }

  std::vector<Vec3> points;
  for (int index : indices) points.push_back(keepLocked(all[index]));
  std::vector<Vec3> withStart{local ? self.localPosition() : self.position()};
  withStart.insert(withStart.end(), points.begin(), points.end());
  const float length = pathLength(withStart, pathType);
  if (length < kShortestPath || speed <= 0.0f) {
    Debug::warning(gameObject().name() + ": nothing to move along (path length " + shortestNumber(length) + ", speed " +
                   shortestNumber(speed) + ")");
    return;
  }
  runStart_ = withStart.front();
  // -1 stands for a start that is no waypoint of the container.
  runStartIndex_ = moveToPath ? -1 : order[first];
  // A path of 12 units at speed 4 takes 3 seconds; when time-based, `speed` is already the
  // duration.
  playPath(std::move(points), std::move(indices), timeBased ? speed : length / speed);
}

void splineMoveMaf::playPath(std::vector<Vec3> points, std::vector<int> indices, float duration) {
  // Copies are kept before the lists are moved away, because runBack rebuilds its points from
  // them.
  runPoints_ = points;
  runIndices_ = indices;
  runDuration_ = duration;
  PathOptions options;
  options.type = pathType;
  options.space = local ? TweenSpace::Local : TweenSpace::World;
  options.orientToPath = orientToPath;
  TweenHandle path = Tweens::path(transform(), std::move(points), duration, options);
  // The tween numbers points within this run, so they are translated to container indices: point 1
  // of a run over indices 2, 3 raises 3.
  path.onWaypoint([this, indices = std::move(indices)](int i) {
    if (i >= 0 && i < int(indices.size())) waypointReached.raise(indices[i]);
  });
  if (!animCurve) {
    tween_ = path;
    tween_.setEase(easeType).onComplete([this] { onPathEnd(); });
    return;
  }
  // The path tween stands still and a linear clock moves it to the curve's progress each step.
  curvePath_ = path;
  // Without auto-kill off, a curve that reaches 1 before the clock ends would lose its path tween;
  // the clock's completion kills it instead.
  curvePath_.setEase(Ease::Linear).setAutoKill(false).pause();
  tween_ = Tweens::to(
      *this, [] { return 0.0f; },
      [this, duration](float time) {
        // For a 4-second run, a curve value of 0.25 puts the path at its first second.
        if (Tween* moved = curvePath_.tween()) moved->goTo(animCurve(time) * duration, true);
      },
      1.0f, duration);
  tween_.setEase(Ease::Linear).onComplete([this] {
    curvePath_.kill();
    onPathEnd();
  });
}

void splineMoveMaf::runBack() {
  if (runPoints_.empty()) {
    startMove();
    return;
  }
  // The last point is skipped because the object stands on it, and the start is added as the new
  // end. Start S with points A, B, C returns through B, A, S; start index 0 with indices 1, 2, 3
  // gives 2, 1, 0.
  std::vector<Vec3> points(runPoints_.rbegin() + 1, runPoints_.rend());
  std::vector<int> indices(runIndices_.rbegin() + 1, runIndices_.rend());
  points.push_back(runStart_);
  indices.push_back(runStartIndex_);
  tween_.kill();
  curvePath_.kill();
  playPath(std::move(points), std::move(indices), runDuration_);
}

// Killed tweens cannot be resumed, unlike those held by Pause, and the pending wait goes too so
// that it has nothing left to wake.
void splineMoveMaf::stop() {
  pendingWait_.stop();
  pendingWait_ = {};
  tween_.kill();
  curvePath_.kill();
  heightMove_.kill();
}

void splineMoveMaf::onPathEnd() {
  switch (loopType) {
    case MoveLoopType::none: return;
    case MoveLoopType::loop: startMove(); return;
    case MoveLoopType::pingPong:
      reverse = !reverse;
      startMove();
      return;
    case MoveLoopType::random: {
      const int count = int(pathContainer ? pathContainer->points().size() : 0);
      randomOrder_.clear();
      for (int i = 0; i < count; ++i) randomOrder_.push_back(i);
      // Fisher-Yates shuffle: from the end down, an entry is swapped with one drawn from the part
      // not yet settled.
      for (int i = count - 1; i > 0; --i) std::swap(randomOrder_[i], randomOrder_[Random::range(0, i + 1)]);
      startMove();
      return;
    }
    case MoveLoopType::yoyo:
      // Flipped on both arrivals, so after a full there-and-back it has its old value and
      // startMove builds the outward run again.
      reverse = !reverse;
      ++movedHalfway;
      if (movedHalfway < 2) {
        runBack();
        return;
      }
      movedHalfway = 0;
      onYoyoReturn();
      return;
  }
}

// If both flags are set, the upward one is handled now and the downward one waits for the next
// return.
void splineMoveMaf::onYoyoReturn() {
  if (justMovedHeightUp) {
    moveToHeightThenRestart();
    justMovedHeightUp = false;
    if (XPUIMan::instance) {
      XPUIMan::instance->UpdateInfoBig("AWESOME!!!");
    } else {
      Debug::warning(gameObject().name() + ": no heads-up display to show the height step");
    }
  } else if (justMovedHeightDown) {
    moveToHeightThenRestart();
    justMovedHeightDown = false;
  } else {
    startMove();
  }
}

void splineMoveMaf::moveToHeightThenRestart() {
  tween_.pause();
  if (!wpOne) {
    Debug::warning(gameObject().name() + ": no first waypoint to take the height from");
    startMove();
    return;
  }
  // Easing to the first waypoint's height before restarting avoids a sudden jump when startMove
  // places the object on the path.
  heightMove_ = Tweens::moveY(transform(), wpOne->position().y, 0.2f);
  heightMove_.onComplete([this] {
    tween_.play();
    startMove();
  });
}

void splineMoveMaf::Pause(float seconds) {
  // An earlier timed pause is dropped first, or its timer would end this one too soon. Zero or
  // negative seconds hold until Resume.
  pendingWait_.stop();
  pendingWait_ = {};
  tween_.pause();
  if (seconds > 0.0f) pendingWait_ = startRoutine(resumeAfter(seconds));
}

void splineMoveMaf::Resume() {
  pendingWait_.stop();
  pendingWait_ = {};
  tween_.play();
}

Routine splineMoveMaf::resumeAfter(float seconds) {
  co_await wait(seconds);
  pendingWait_ = {};
  tween_.play();
}

void splineMoveMaf::IncreaseHeight() {
  Debug::log("INceSE HIGHT CALLED");
  if (!wpOne || !wpTwo) {
    Debug::warning(gameObject().name() + ": set wpOne and wpTwo to step the path's height");
    return;
  }
  // The flag is set only when the waypoints really moved, so a request at the bound causes no
  // height move at the next turn.
  if (stepWaypointHeights(*wpOne, *wpTwo, currentPlayerStats, incrementOfHeight, true)) justMovedHeightUp = true;
}

void splineMoveMaf::DecreaseHeight() {
  Debug::log("Decrease HIGHT CALLED");
  if (!wpOne || !wpTwo) {
    Debug::warning(gameObject().name() + ": set wpOne and wpTwo to step the path's height");
    return;
  }
  if (stepWaypointHeights(*wpOne, *wpTwo, currentPlayerStats, incrementOfHeight, false)) justMovedHeightDown = true;
}

Routine splineMoveMaf::timeChange() {
  // The slow motion is slower still when the player plays at a reduced speed.
  const float speed = XPGameManager::instance ? XPGameManager::instance->gameSpeed : 1.0f;
  // A gameSpeed of 0.5 gives a time scale of 0.15.
  Time::setTimeScale(0.3f * speed);
  Debug::log("time chage");
  co_await wait(0.19);
  Debug::log("time chage ended");
  // The run's scale is asked for after the wait, so a change made during the slow motion is
  // respected.
  float runScale = 1.0f;
  if (XPGameManager::instance) {
    runScale = XPGameManager::instance->runTimeScale();
  } else {
    Debug::warning(gameObject().name() + ": no game manager; the time scale goes back to 1");
  }
  Time::setTimeScale(runScale);
  Debug::log("Time" + shortestNumber(runScale));
}

}  // namespace hp
