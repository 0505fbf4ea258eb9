#pragma once
// The ghost: a see-through rider and scooter that ride the kept best run's path beside the
// player, pose for pose, frame for frame (a recorded track, not a second ride). It shows while a
// run races a ghost and its path lasts, and takes the look of the rider who rode it.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/ride/trick.h"

namespace hp {
class Animator;
class GameObject;
class Scene;
struct RunRecord;
}  // namespace hp

namespace hp::content {

class GhostRider : public Component {
 public:
  /// Where the ghost rides from the player's line, across the pipe towards the camera: the only
  /// way beside a rider in a half-pipe, and see-through, so the rider shows behind it.
  static constexpr float kBeside = -1.6f;
  /// How see-through it is.
  static constexpr float kAlpha = 0.42f;

  /// The ghost's model (built once a ghost rides); its children are the body and the scooter.
  Ref<GameObject> model;

  /// The frame of the ghost's path shown last; -1 when it shows none.
  std::int64_t shownFrame() const { return shownFrame_; }

  void lateUpdate() override;

 private:
  void build(const RunRecord& run);
  void follow(Trick trick);

  std::shared_ptr<const RunRecord> run_;
  Ref<Animator> animator_;
  std::int64_t shownFrame_ = -1;
  Trick trick_ = Trick::NONE;
  float trickTime_ = 0;
};

/// The ghost's object "Ghost", waiting for a run that races one.
GhostRider& buildGhostRider(Scene& scene);

}  // namespace hp::content
