#pragma once
// The rider animation controllers "HumanScooter" and "HumanBMX": a riding loop, a landing crouch
// and one held pose per trick trigger. A trick state eases into its pose, holds it (the trick
// routine freezes the animation there) and eases back into the ride.
#include <memory>
#include <string>

#include "engine/anim/animator_controller.h"

namespace hp {
class World;
}

namespace hp::content {

inline constexpr const char* kScooterController = "HumanScooter";
inline constexpr const char* kBmxController = "HumanBMX";
/// The trigger the landing cue fires at touchdown.
inline constexpr const char* kLandTrigger = "LAND";
/// Seconds of clip time into a trick state at which its pose is reached, and until which it is
/// held. The trick routine freezes the animation at its row's pause point, played at the row's
/// animation speed: 0.5 s at twice the speed is 1.0 s of clip time, so the hold must reach past
/// that (written first it ended at 0.8 s, and Superman and No Footer froze back in the ride pose).
inline constexpr float kPoseReached = 0.18f;
inline constexpr float kPoseHeldUntil = 1.15f;
/// Clip time at which a released trick is back in the ride pose.
inline constexpr float kPoseEnds = 1.4f;

enum class RideStyle { Scooter, Bmx };

/// With `onlyRider`, the clips key that rider's joints alone (named "HumanScooter_<rider>"), for
/// an animator that drives a single model.
std::shared_ptr<AnimatorController> buildRiderController(RideStyle style, const std::string& onlyRider = "");
/// The scooter controller of one rider's model, made once per world.
std::shared_ptr<const AnimatorController> singleRiderController(World& world, const std::string& rider);

/// Registers both controllers as resources of `world`.
void registerRiderControllers(World& world);

}  // namespace hp::content
