#pragma once
// The rider as the game scene holds it: the carrier "Player" that the track motor moves, the
// rotating rider below it with its controller, rotation counter and scooter tweens, and the body
// with the animated rider models and the scooter.
//
// The rotating object is mounted so that its own axes are the ones the landing is judged on: its
// forward axis lies across the track (flips turn about it) and its up axis points down the
// carrier's (spins turn about it). A rider at rest therefore has a forward dot of 0 and an up dot
// of -1 against the carrier, inside every rider's tolerances; a half flip, or a spin stopped a
// quarter of the way round, lands outside them. The body undoes the mount, so the rider looks
// upright on the ramp.
#include "engine/core/math.h"

namespace hp {
class Animator;
class GameObject;
class MeshRenderer;
class Scene;
class ScooterController;
class SkaterMotor;
class Transform;
}  // namespace hp

namespace hp::content {

struct RiderRig {
  GameObject* carrier = nullptr;  // "Player"
  SkaterMotor* motor = nullptr;
  ScooterController* controller = nullptr;
  Transform* man = nullptr;
  Animator* animator = nullptr;
  Transform* modelsHolder = nullptr;
  MeshRenderer* deckBoard = nullptr;
  MeshRenderer* barFrame = nullptr;
};

/// The mount's rotation: rider forward across the track, rider up against the carrier's up.
Quat riderMount();

/// Builds the rider in `scene` with every rider model and the crash templates set.
RiderRig buildRiderRig(Scene& scene);

}  // namespace hp::content
