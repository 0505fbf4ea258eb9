#pragma once
// The physics system of a world: Bullet underneath, stepped at a fixed rate in the physics
// phase of the frame, as many steps as scaled time allows (time scale 0: none). After every
// step dynamic bodies write their pose back to their Transforms and trigger overlaps that
// began or ended reach onTriggerEnter / onTriggerExit.
#include <cstddef>
#include <memory>
#include <optional>

#include "engine/core/math.h"
#include "engine/core/system.h"

namespace hp {

class World;
class Scene;
class Collider;
class RigidBody;
class Joint;

struct RaycastHit {
  Vec3 point{0, 0, 0};
  Vec3 normal{0, 1, 0};
  float distance = 0;
  Collider* collider = nullptr;
  RigidBody* rigidBody = nullptr;
};

class PhysicsWorld : public System {
 public:
  static constexpr double defaultFixedTimeStep = 1.0 / 60.0;
  static constexpr int defaultMaxStepsPerFrame = 20;

  explicit PhysicsWorld(World& world);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  /// The physics of the current world.
  static PhysicsWorld& current();

  Vec3 gravity() const { return gravity_; }
  void setGravity(const Vec3& gravity);
  double fixedTimeStep() const { return fixedTimeStep_; }
  /// Seconds per step; values that are not positive and finite are refused with a warning.
  void setFixedTimeStep(double seconds);
  /// Steps beyond this in one frame are dropped, so a long stall does not snowball.
  int maxStepsPerFrame() const { return maxStepsPerFrame_; }
  void setMaxStepsPerFrame(int steps);

  /// Advances by `scaledSeconds` of game time (the physics phase passes the frame's delta).
  void simulate(double scaledSeconds);
  /// Exactly one fixed step, whatever the clock says.
  void step();
  long long stepCount() const { return stepCount_; }

  /// The nearest collider hit by a ray from `origin` along `direction` within `maxDistance`.
  std::optional<RaycastHit> raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                    bool hitTriggers = false);

  std::size_t bodyCount() const;
  std::size_t colliderCount() const;
  std::size_t jointCount() const;
  /// Objects and constraints inside Bullet itself: what must drop to zero when a scene goes.
  std::size_t nativeObjectCount() const;
  std::size_t nativeConstraintCount() const;

  void onPhase(FramePhase phase) override;
  void onSceneUnloading(Scene& scene) override;

  // Used by the physics components as they are enabled, disabled and edited.
  void add(RigidBody& body);
  void remove(RigidBody& body);
  void bodySettingsChanged(RigidBody& body);
  void add(Collider& collider);
  void remove(Collider& collider);
  void colliderChanged(Collider& collider);
  void add(Joint& joint);
  void remove(Joint& joint);
  void jointChanged(Joint& joint);

 private:
  struct Native;

  void substep();
  void syncStructure();
  void syncFromTransforms();
  void writeBack();
  void updateTriggers();

  World& world_;
  std::unique_ptr<Native> native_;
  Vec3 gravity_{0, -9.81f, 0};
  double fixedTimeStep_ = defaultFixedTimeStep;
  int maxStepsPerFrame_ = defaultMaxStepsPerFrame;
  double accumulator_ = 0;
  long long stepCount_ = 0;
};

}  // namespace hp
