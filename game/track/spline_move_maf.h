#pragma once
// Moves its object along a waypoint path with a path tween, for places built on waypoints
// rather than a track spline. Besides the usual mover settings it steps the path's end
// waypoints up and down and, in yoyo mode, brings the rider to the new height at the next turn.
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/tween/ease.h"
#include "engine/tween/path_tween.h"
#include "engine/tween/tween_handle.h"
#include "game/ride/records.h"

namespace hp {

class PathContainer;

/// What the mover does when it reaches the end of the path.
enum class MoveLoopType {
  none,      // stops
  loop,      // restarts from the first point
  pingPong,  // runs the path the other way
  random,    // restarts in a new random order
  yoyo,      // runs back, and counts each arrival
};

struct AxisLocks {
  bool x = false;
  bool y = false;
  bool z = false;
};

class splineMoveMaf : public Component {
 public:
  // Movement, authored on the component.
  Ref<PathContainer> pathContainer;
  bool onStart = true;      // start moving on the first frame
  bool moveToPath = false;  // travel from where the object stands to the start point
  bool reverse = false;     // run the waypoint list backwards
  int startPoint = 0;       // clamped to the path
  bool timeBased = false;   // `speed` is then the seconds one run of the path takes
  float speed = 5.0f;       // units per second
  Ease easeType = Ease::Linear;
  /// A custom curve in place of `easeType`: maps the run's time 0..1 to its progress 0..1.
  std::function<float(float)> animCurve;
  bool local = false;  // waypoints relative to the container; the object sits under it
  PathType pathType = PathType::CatmullRom;
  bool orientToPath = false;  // look along the path as it moves
  AxisLocks lockPosition;     // these coordinates keep their value at the start of each run
  AxisLocks lockRotation;     // these Euler angles keep their value at the first frame
  MoveLoopType loopType = MoveLoopType::none;
  /// Raised with the waypoint's index in the container each time the object passes one.
  Event<int> waypointReached;

  // Height steps of the path's end waypoints.
  XPStats currentPlayerStats;  // only `maxHeight` and `minHeight` are used
  float incrementOfHeight = 0.5f;
  Ref<Transform> wpOne;
  Ref<Transform> wpTwo;
  bool justMovedHeightUp = false;
  bool justMovedHeightDown = false;
  /// Arrivals at an end counted in yoyo mode; the second one is back where the run started.
  int movedHalfway = 0;

  void startMove();
  /// Stops moving for good (until startMove).
  void stop();
  /// Holds the mover; with `seconds` > 0 it moves on by itself after that much game time.
  void Pause(float seconds);
  void Resume();
  void IncreaseHeight();
  void DecreaseHeight();
  /// A short slow motion, then back to the run's time scale.
  Routine timeChange();

  bool moving() const { return tween_.isPlaying(); }
  const TweenHandle& pathTween() const { return tween_; }

  void start() override;
  void update() override;
  void onDestroy() override;

 private:
  /// Indices into the container's waypoints, in the order of this run.
  std::vector<int> runOrder() const;
  void onPathEnd();
  /// Back along the run just finished, through the points it was made of: the second half of a
  /// yoyo does not pick up waypoints that moved meanwhile.
  void runBack();
  void playPath(std::vector<Vec3> points, std::vector<int> indices, float duration);
  void onYoyoReturn();
  void moveToHeightThenRestart();
  Routine resumeAfter(float seconds);

  /// What the mover's controls act on: the path tween, or with a custom curve the linear clock
  /// that drives it.
  TweenHandle tween_;
  TweenHandle curvePath_;  // the path tween a custom curve drives
  TweenHandle heightMove_;
  RoutineHandle pendingWait_;
  std::vector<int> randomOrder_;
  // The run in progress: where it started, its points and their container indices, its length.
  Vec3 runStart_{0};
  int runStartIndex_ = -1;
  std::vector<Vec3> runPoints_;
  std::vector<int> runIndices_;
  float runDuration_ = 0;
  Vec3 lockedEuler_{0};
  bool firstRun_ = true;
};

}  // namespace hp
