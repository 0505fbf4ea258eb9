#pragma once
// Joints between the RigidBody on this object and a connected body (or the world, when none
// is set): enough for ragdoll limbs. The joint is made when both bodies are simulated, from
// their placement at that moment, and remade whenever its settings change.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace hp {

class RigidBody;
namespace physics_detail {
struct JointRecord;
}

class Joint : public Component {
 public:
  RigidBody* connectedBody() const { return connectedBody_.get(); }
  void setConnectedBody(RigidBody* body);
  /// Pivot in this object's local space.
  Vec3 anchor() const { return anchor_; }
  void setAnchor(const Vec3& anchor);
  /// Main axis in this object's local space (the hinge axis, or the cone-twist twist axis).
  Vec3 axis() const { return axis_; }
  void setAxis(const Vec3& axis);
  /// Whether the two connected bodies still collide with each other.
  bool enableCollision() const { return enableCollision_; }
  void setEnableCollision(bool enable);

  /// The constraint exists in the physics world.
  bool connected() const;

  void onEnable() override;
  void onDisable() override;

 protected:
  void settingsChanged();
  physics_detail::JointRecord* jointRecord() const { return record_; }

 private:
  friend class PhysicsWorld;
  Ref<RigidBody> connectedBody_;
  // Set once a body was given, so a destroyed partner never turns into a pin to the world.
  bool hasConnectedBody_ = false;
  Vec3 anchor_{0, 0, 0};
  Vec3 axis_{1, 0, 0};
  bool enableCollision_ = false;
  physics_detail::JointRecord* record_ = nullptr;
};

/// Turns about one axis, optionally between two angles (degrees, measured from the pose the
/// bodies had when the joint was made).
class HingeJoint : public Joint {
 public:
  bool useLimits() const { return useLimits_; }
  float minAngle() const { return minAngle_; }
  float maxAngle() const { return maxAngle_; }
  /// Turns limits on; a minimum above the maximum is refused with a warning.
  void setLimits(float minDegrees, float maxDegrees);
  void clearLimits();
  /// Current angle about the axis in degrees (0 while not connected).
  float angle() const;

 private:
  bool useLimits_ = false;
  float minAngle_ = 0.0f;
  float maxAngle_ = 0.0f;
};

/// Swings inside a cone around the main axis and twists about it, within limits (degrees, each
/// a half-angle either side of the rest pose). Swing 1 turns about the third axis (axis ×
/// swingAxis), swing 2 about the swing axis.
class ConeTwistJoint : public Joint {
 public:
  Vec3 swingAxis() const { return swingAxis_; }
  void setSwingAxis(const Vec3& axis);
  float swingLimit1() const { return swing1_; }
  float swingLimit2() const { return swing2_; }
  float twistLimit() const { return twist_; }
  void setLimits(float swing1Degrees, float swing2Degrees, float twistDegrees);

 private:
  Vec3 swingAxis_{0, 1, 0};
  float swing1_ = 45.0f;
  float swing2_ = 45.0f;
  float twist_ = 20.0f;
};

}  // namespace hp
