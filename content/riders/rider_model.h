#pragma once
// A rider's articulated low-poly model: a skeleton of joint objects (hips, torso, head, arms,
// legs) each carrying its flat-shaded part. A rider's joints are named "<rider>_<joint>", so all
// seven models can sit below one animator and each pose clip moves every one of them.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/mesh.h"
#include "game/ride/rider_roster.h"

namespace hp {
class GameObject;
class Scene;
class Transform;
}  // namespace hp

namespace hp::content {

enum class RiderJoint { Hips, Torso, Head, ArmL, ForearmL, ArmR, ForearmR, ThighL, ShinL, ThighR, ShinR };

inline constexpr RiderJoint kRiderJoints[] = {
    RiderJoint::Hips,     RiderJoint::Torso,  RiderJoint::Head,     RiderJoint::ArmL,
    RiderJoint::ForearmL, RiderJoint::ArmR,   RiderJoint::ForearmR, RiderJoint::ThighL,
    RiderJoint::ShinL,    RiderJoint::ThighR, RiderJoint::ShinR,
};

std::string_view jointName(RiderJoint joint);
/// The joint's object name in a rider's model: "Dom_ArmL".
std::string riderJointName(const std::string& rider, RiderJoint joint);

struct JointPlacement {
  RiderJoint joint;
  /// Hips hang from the model's root; every other joint from its parent joint.
  RiderJoint parent;
  bool fromRoot = false;
  /// Rest position under the parent, in metres (the feet stand at the root's y = 0).
  Vec3 position{0};
};

/// The skeleton of a rider of this look, parents before children.
std::vector<JointPlacement> skeletonOf(const RiderProfile& look);

/// The flat-shaded part hung on one joint (vertex-coloured; drawn with the rider material).
std::shared_ptr<Mesh> partMesh(const RiderProfile& look, RiderJoint joint);

/// The rider is drawn with a light rim round its outline, so it stands out from the crowd and
/// its pose reads against any background: each part has a shell a little larger than itself,
/// turned inside out, in an unlit colour.
inline constexpr unsigned kRiderOutlineColor = 0xfff6d8;
inline constexpr float kRiderOutlineThickness = 0.04f;
std::shared_ptr<Mesh> outlineMesh(const RiderProfile& look, RiderJoint joint);
/// Hangs the outline of `which` under `joint`, as "<joint name>_Outline" (no shadows).
void addOutline(Scene& scene, GameObject& joint, const RiderProfile& look, RiderJoint which);

/// Builds the animated model of a rider under `parent`: an object named after the rider holding
/// the skeleton. Returns the model's root.
GameObject& buildRiderModel(Scene& scene, Transform& parent, const RiderProfile& look);

}  // namespace hp::content
