#pragma once
// A simulated body. Dynamic bodies are moved by the physics step, which writes their pose back
// to the Transform; kinematic bodies follow their Transform and push dynamic ones aside.
// Moving the Transform of a dynamic body by hand teleports it (its velocity is kept).
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace hp {

namespace physics_detail {
struct BodyRecord;
}

enum class ForceMode {
  Force,           // newtons, applied over the next physics step
  Acceleration,    // metres per second squared over the next step, whatever the mass
  Impulse,         // newton seconds, applied at once
  VelocityChange,  // metres per second, applied at once, whatever the mass
};

class RigidBody : public Component {
 public:
  explicit RigidBody(float mass = 1.0f);

  float mass() const { return mass_; }
  /// Mass in kilograms; values that are not positive and finite are refused with a warning.
  void setMass(float mass);
  bool isKinematic() const { return kinematic_; }
  void setKinematic(bool kinematic);
  bool useGravity() const { return useGravity_; }
  void setUseGravity(bool use);
  /// Linear and angular drag coefficients: velocity shrinks by 1 / (1 + drag × dt) per step.
  float drag() const { return drag_; }
  void setDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void setAngularDrag(float drag);

  /// Metres per second, world space.
  Vec3 velocity() const;
  void setVelocity(const Vec3& velocity);
  /// Degrees per second about each world axis.
  Vec3 angularVelocity() const;
  void setAngularVelocity(const Vec3& degreesPerSecond);

  void addForce(const Vec3& force, ForceMode mode = ForceMode::Force);
  /// Torque in newton metres (Force, Impulse) or degrees per second (squared) for the
  /// velocity-based modes.
  void addTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);

  bool isSleeping() const;
  void sleep();
  void wakeUp();

  /// The simulated pose (equal to the Transform's after each step).
  Vec3 position() const;
  Quat rotation() const;

  /// Registered with the physics world (enabled on an active object).
  bool simulated() const { return record_ != nullptr; }

  void onEnable() override;
  void onDisable() override;

 private:
  friend class PhysicsWorld;
  void settingsChanged();

  float mass_;
  bool kinematic_ = false;
  bool useGravity_ = true;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  // Kept while the body is not simulated, so disabling and re-enabling keeps its motion.
  Vec3 velocity_{0, 0, 0};
  Vec3 angularVelocity_{0, 0, 0};
  physics_detail::BodyRecord* record_ = nullptr;
};

}  // namespace hp
