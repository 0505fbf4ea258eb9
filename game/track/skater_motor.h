#pragma once
// Carries the rider back and forth along the place's track spline. The signed drive `axis` sets
// speed and direction; each pass through the bottom of the ramp eases it to the opposite sign,
// so the rider slows, turns round on the far side and comes back. The lips of the two ramps
// flag takeoff and landing on the rider controller and zoom the camera.
#include <cstdint>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/spline/spline_follower.h"
#include "game/ride/records.h"

namespace hp {

class ScooterController;

class SkaterMotor : public SplineFollower {
 public:
  /// Spline units per second at full drive; the current row's speed from each reversal on.
  float MaxSpeed = 30.0f;
  /// -1..1: speed = |axis| x MaxSpeed, direction = sign (0 counts as forward).
  float axis = 1.0f;
  std::int32_t indexOfLookUpTable = 0;
  std::vector<XPHeightStats> heightTable;
  Ref<ScooterController> controller;
  Ref<Transform> cameraHolder;
  /// The camera holder moves only while set.
  bool camZoomsInAndOut = true;

  /// Bound to the follower's control-point event: by the point's role (track_role.h), the
  /// reversal, the camera holder, takeoff and landing.
  void OnCPReached(GameObject& point);
  void SetStartHeight();
  void IncreaseHeight();
  void DecreaseHeight();
  void SetCamUp();
  void SetCamDown();

  void awake() override;
  void update() override;

  /// A reversal is easing the drive right now.
  bool reversing() const { return reversal_.running; }
  /// Drops the reversal under way: the drive stays as it is (a rider placed anew by hand).
  void cancelReversal() { reversal_ = {}; }

 private:
  /// The drive eased from `from` to `to` over `duration` seconds with InOutQuad: the motor's own
  /// rather than a tween, so that a long frame can step it in the ride's 1/60 s steps together
  /// with the travel it drives (ride_clock.h).
  struct Reversal {
    float from = 0;
    float to = 0;
    float duration = 0;
    float elapsed = 0;
    bool running = false;
    /// Asked for by a pass through the bottom during this step's travel.
    bool pending = false;
    float nextTo = 0;
    float nextDuration = 0;
  };
  /// One step of travel at the current drive, then the reversal's step.
  void step(float stepTime);
  void easeDrive(float stepTime);

  /// The current height row, or null (with an error line) when the index has no row.
  const XPHeightStats* currentRow(const char* usedFor) const;
  void moveCameraHolder(float localX);
  void zoomCamera(bool isIn);
  void setInAir(bool inAir);
  void showHeight(float height);

  Reversal reversal_;
};

}  // namespace hp
