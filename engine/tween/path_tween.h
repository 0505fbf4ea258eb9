#pragma once
// Moves a transform along waypoints at an even speed: from where it stands when the tween
// starts, through each waypoint in turn, straight or on a smooth curve.
#include <functional>
#include <vector>

#include "engine/tween/value_tweens.h"

namespace hp {

enum class PathType { Linear, CatmullRom };

struct PathOptions {
  PathType type = PathType::Linear;
  TweenSpace space = TweenSpace::World;
  /// Turn the object to face along the path as it moves (up stays world up).
  bool orientToPath = false;
};

/// Length of the path through `points` (the first one is where the path starts).
float pathLength(const std::vector<Vec3>& points, PathType type);

class PathTween : public TransformTween {
 public:
  PathTween(Transform& transform, std::vector<Vec3> waypoints, PathOptions options);

  /// Called with the waypoint's index (into the waypoints given) each time the object passes it.
  void setOnWaypoint(std::function<void(int)> callback) { onWaypoint_ = std::move(callback); }
  /// Length of the path; known once the tween has started.
  float length() const { return cumulative_.empty() ? 0.0f : cumulative_.back(); }

 protected:
  void captureStart() override;
  void apply(float eased, float) override;

 private:
  Vec3 pointAt(float distance, Vec3* direction) const;
  void announceWaypoints(float distance);
  void announce(float from, float to);

  static constexpr float kBeforeStart = -1.0f;

  std::vector<Vec3> waypoints_;
  PathOptions options_;
  std::vector<Vec3> samples_;
  std::vector<float> cumulative_;
  std::vector<float> waypointDistances_;
  float lastDistance_ = kBeforeStart;
  float lastLoop_ = 0;
  std::function<void(int)> onWaypoint_;
};

}  // namespace hp
