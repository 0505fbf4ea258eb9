/*
 * Replays a recorded run by copying one stored pose per frame onto this object. Each lateUpdate
 * asks RunReplays for the ghost's run and the current frame, rebuilds the model when the run is a
 * different one, shows or hides it, then places it and passes the pose's trick to follow. follow
 * drives the animator that build created, so build has to come first. Holding run_ keeps the poses
 * alive while they are read.
 */
#include "content/riders/ghost_rider.h"

#include "content/riders/rider_model.h"
#include "content/riders/rider_poses.h"
#include "content/riders/rider_rig.h"
#include "content/riders/scooter_model.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/replay/run_replays.h"
#include "game/ride/rider_roster.h"

namespace hp::content {

namespace {

/// The ghost's own copy of a material: pale, blue-white and see-through.
std::shared_ptr<Material> ghostly(const std::shared_ptr<Material>& original) {
  // A copy, because rider materials are shared: tinting the original would turn the other riders
  // pale too. A null original starts from a default material.
  auto material = std::make_shared<Material>(original ? *original : Material());
  material->name += "_Ghost";
  material->color = Color(0.6f, 0.85f, 1.0f, GhostRider::kAlpha);
  material->emissive = Color(0.25f, 0.4f, 0.6f, 1.0f);
  return material;
}

}  // namespace

void GhostRider::lateUpdate() {
  const RunReplays& replays = gameObject().world().get<RunReplays>();
  std::shared_ptr<const RunRecord> run = replays.ghost();
  // Compares pointers, not contents. When the run goes away the old model is kept but hidden, and
  // the next run replaces it.
  if (run != run_) {
    run_ = run;
    if (run_) build(*run_);
  }
  const std::int64_t frame = replays.runFrame();
  // With 600 poses, frames 0 to 599 show the ghost and frame 600 hides it.
  const bool shows = run_ && frame >= 0 && std::size_t(frame) < run_->poses.size();
  if (GameObject* body = model.get()) {
    if (body->activeSelf() != shows) body->setActive(shows);
  }
  shownFrame_ = shows ? frame : -1;
  if (!shows) return;
  const RiderPose& pose = run_->poses[std::size_t(frame)];
  // The offset is along the world's x axis and does not turn with the pose.
  transform().setPosition(pose.position + Vec3(kBeside, 0, 0));
  transform().setRotation(pose.rotation);
  follow(pose.trick);
}

void GhostRider::follow(Trick trick) {
  Animator* animator = animator_.get();
  if (!animator) return;
  const TrickRow* row = findTrick(trick);
  if (trick != trick_) {
    trick_ = trick;
    trickTime_ = 0;
    // As the rider's trick routine: play into the pose at the trick's speed, then hold it.
    if (row) {
      animator->setSpeed(row->animSpeed);
      animator->setTrigger(std::string(row->identifier));
    } else {
      // Undoes the zero speed left by a held pose; otherwise the animator would stay frozen after
      // the trick.
      animator->setSpeed(1);
    }
    return;
  }
  if (!row) return;
  trickTime_ += Time::deltaTime();
  // trickTime_ counts elapsed time and is not scaled by animSpeed: a pausePoint of 0.5 at 0.02 a
  // frame is reached after about 25 frames.
  if (trickTime_ >= row->pausePoint) animator->setSpeed(0);
}

void GhostRider::build(const RunRecord& run) {
  Scene& scene = gameObject().scene();
  if (GameObject* old = model.get()) destroy(*old);
  ConstructionScope scope(scene.world());
  GameObject& body = scene.createObject("GhostBody", &transform());
  // Together with the rotation set in lateUpdate, the model ends up turned by pose.rotation *
  // inverse(riderMount()).
  body.transform().setLocalRotation(glm::inverse(riderMount()));
  buildScooter(scene, body.transform(), "GhostScooter");
  GameObject& man = scene.createObject("GhostMan", &body.transform());
  man.transform().setLocalPosition({0, kDeckTop, 0});
  const RiderProfile* look = findRider(run.header.rider);
  // A run by a rider not in the roster takes the first rider's look, so the roster must not be
  // empty.
  if (!look) look = &riderRoster().front();
  GameObject& rider = buildRiderModel(scene, man.transform(), *look);
  rider.setName("GhostModel");
  // The pose clips move every rider's joints; the others' are bare stand-ins, out of sight.
  GameObject& others = scene.createObject("GhostStandIns", &man.transform());
  for (const RiderProfile& other : riderRoster()) {
    if (other.name == look->name) continue;
    for (const JointPlacement& placement : skeletonOf(other)) {
      scene.createObject(riderJointName(other.name, placement.joint), &others.transform());
    }
  }
  others.setActive(false);
  auto& animator = man.addComponent<Animator>();
  animator.loadController(kScooterController);
  animator_ = &animator;
  for (MeshRenderer* renderer : body.getComponentsInChildren<MeshRenderer>(true)) {
    renderer->material = ghostly(renderer->material);
    renderer->castShadows = false;
  }
  model = &body;
  // Makes follow treat a trick in the very first pose as new, so the fresh animator gets its
  // trigger.
  trick_ = Trick::NONE;
}

GhostRider& buildGhostRider(Scene& scene) { return scene.createObject("Ghost").addComponent<GhostRider>(); }

}  // namespace hp::content
