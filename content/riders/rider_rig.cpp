/*
 * Builds the playable rider as a chain of nested objects, carrier, mount, rider and body, and
 * wires their components to one another. The motor and the ride controller point at each other,
 * while the scooter's tweens, the animator and the crash templates are handed over as each is
 * made. The returned struct only gathers raw pointers into the scene, so it is good for as long as
 * those objects live.
 */
#include "content/riders/rider_rig.h"

#include "content/riders/crash_templates.h"
#include "content/riders/landing_cue.h"
#include "content/riders/rider_model.h"
#include "content/riders/scooter_model.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "engine/tween/tween_animation.h"
#include "game/persistence/preference_keys.h"
#include "game/ride/count_rotations.h"
#include "game/ride/man_anim.h"
#include "game/ride/rider_roster.h"
#include "game/ride/scooter_controller.h"
#include "game/ride/tween_anims.h"
#include "game/track/skater_motor.h"

namespace hp::content {

Quat riderMount() {
  // Columns: where the rider's x, y and z axes point in the carrier's space.
  const glm::mat3 axesInCarrier(Vec3(0, 0, 1), Vec3(0, -1, 0), Vec3(1, 0, 0));
  // The columns form a right-handed set (x cross y gives z), which quat_cast needs, since a
  // mirrored matrix has no matching quaternion. The result is a half turn about the diagonal
  // between x and z.
  return glm::normalize(glm::quat_cast(axesInCarrier));
}

RiderRig buildRiderRig(Scene& scene) {
  // Components wake once the whole tree is set up, also when called outside a scene build.
  ConstructionScope scope(scene.world());
  RiderRig rig;
  GameObject& carrier = scene.createObject("Player");
  rig.carrier = &carrier;
  rig.motor = &carrier.addComponent<SkaterMotor>();

  GameObject& mount = scene.createObject("RiderMount", &carrier.transform());
  mount.transform().setLocalRotation(riderMount());
  GameObject& rider = scene.createObject("Rider", &mount.transform());
  rider.addComponent<CountRotations>();
  auto& tweens = rider.addComponent<TweenAnims>();
  auto& controller = rider.addComponent<ScooterController>();
  rig.controller = &controller;
  rig.motor->controller = &controller;
  controller.move = rig.motor;
  controller.mainController = &carrier;

  GameObject& body = scene.createObject("RiderBody", &rider.transform());
  // Mount times inverse mount is the identity while the rider is unturned, so everything under the
  // body is laid out in the carrier's axes, y up and z along the track.
  body.transform().setLocalRotation(glm::inverse(riderMount()));

  // The chosen scooter's own build; the player manager dresses it in its materials.
  ScooterParts scooter = buildScooter(
      scene, body.transform(), scooterLook(Prefs::getString(prefkeys::selectedItemKey(prefkeys::kScootersMenu), "")));
  tweens.tailWhip = scooter.tailWhip;
  tweens.barSpin = scooter.barSpin;
  rig.deckBoard = scooter.deckBoard;
  rig.barFrame = scooter.barFrame;

  GameObject& man = scene.createObject("Man", &body.transform());
  // The models' feet stand at their root's y = 0, so this lift puts them on the board's top face.
  man.transform().setLocalPosition({0, kDeckTop, 0});
  GameObject& holder = scene.createObject("RiderModels", &man.transform());
  for (const RiderProfile& look : riderRoster()) buildRiderModel(scene, holder.transform(), look);
  rig.animator = &man.addComponent<Animator>();
  auto& manAnim = man.addComponent<ManAnim>();
  manAnim.loadFromRes = true;
  rig.man = &man.transform();
  rig.modelsHolder = &holder.transform();
  controller.man = &man.transform();

  GameObject& landSpot = scene.createObject("LandParticles", &body.transform());
  landSpot.transform().setLocalPosition({0, 0.05f, -0.2f});
  controller.scooterLandParticleLocation = &landSpot.transform();

  controller.ragdollTemplate = ragdollTemplate(rig.motor);
  controller.scooterTemplate = looseScooterTemplate(rig.motor);

  auto& cue = rider.addComponent<LandingCue>();
  cue.rider = &controller;
  cue.body = rig.animator;
  return rig;
}

}  // namespace hp::content
