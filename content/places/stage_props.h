#pragma once
// The living parts of a place: watching spectators, a timetabled train, movers on waypoint
// routes, a doorway something walks through, and fire pots that flare on a good landing.
#include <memory>
#include <string>
#include <vector>

#include "content/places/scenery.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/render/material.h"

namespace hp {
class AnimatorController;
class FireFXController;
class GameObject;
class Transform;
}  // namespace hp

namespace hp::content {

/// Bool parameters of the spectators' animator: "Cheer", "Clap" and "Wave".
std::shared_ptr<const AnimatorController> spectatorController();

struct SpectatorLook {
  Color shirt, trousers, skin, hair;
};
/// A spectator standing at `at` and facing `yaw` degrees (0 looks along +Z), with the idle
/// animations it switches between.
GameObject& buildSpectator(Transform& parent, const std::string& name, const Vec3& at, float yaw,
                           const SpectatorLook& look, std::vector<std::string> anims,
                           std::shared_ptr<Material> material);
/// A random, cheerful look drawn from `rng`.
SpectatorLook randomSpectatorLook(Rng& rng);

struct TrainLook {
  Color body, stripe, windows, roof;
  int cars = 3;
};
/// A train on a line whose local x runs from `lineStart` towards `lineEnd` (world points); it
/// waits off view beyond 92 units, stops at 92 and leaves towards -50 along the line.
GameObject& buildTrain(Transform& parent, const Vec3& lineStart, const Vec3& lineEnd, const TrainLook& look,
                       std::shared_ptr<Material> material);

/// A route through `nodes` and an object built by `model` that travels it back and forth.
struct MoverSettings {
  float speed = 2.0f;
  float reachDistance = 0.2f;
  float rotationSpeed = 4.0f;
  /// A kinematic body and collider, so the mover sets off doorway triggers.
  bool solid = false;
  Vec3 solidSize{0.6f, 1.8f, 0.6f};
};
GameObject& buildMover(Transform& parent, const std::string& name, const std::vector<Vec3>& nodes, Scenery& model,
                       std::shared_ptr<Material> material, const MoverSettings& settings);

/// A walking figure's model, standing on the origin and facing +Z.
void walkerModel(Scenery& model, const SpectatorLook& look);

/// A doorway volume at `at` (a trigger of `size`) and the door that listens for it.
GameObject& buildDoorway(Transform& parent, const std::string& name, const Vec3& at, const Vec3& size, float yaw,
                         const Color& doorColor, std::shared_ptr<Material> material);

/// A fire pot standing at `at`; its flames are off until its controller switches them on.
FireFXController& buildFirePot(Transform& parent, const std::string& name, const Vec3& at, const Color& potColor,
                               std::shared_ptr<Material> material);
/// A looping fire without a switch (a bonfire, a torch).
GameObject& buildFlames(Transform& parent, const std::string& name, const Vec3& at, float size);

}  // namespace hp::content
