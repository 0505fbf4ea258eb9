/*
 * Makes the turning 3-D icons for riders, scooters, tricks and places. Every template sets up the
 * same stage, a root fixed to a point of the view with a still pedestal and a rotating turntable,
 * and then puts its own model on the turntable. The stage helper hands back the turntable, and
 * each template returns that transform's parent as the icon's root. The player's chosen rider and
 * scooter are read from the preferences when an icon is built, not when its template is made.
 */
#include "content/menu/menu_models.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "content/menu/economy.h"
#include "content/menu/screen_anchor.h"
#include "content/places/place_miniature.h"
#include "content/riders/rider_model.h"
#include "content/riders/rider_poses.h"
#include "content/riders/scooter_model.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween_animation.h"
#include "game/menukit/aaa_widgets.h"
#include "game/persistence/preference_keys.h"
#include "game/ride/item_stats.h"
#include "game/ride/rider_roster.h"

namespace hp::content {

namespace {

/// Holds a rider in one pose of the animation controller: plays the state and freezes it once
/// the pose is reached, every time the model shows.
class HeldPose : public Component {
 public:
  Ref<Animator> animator;
  std::string state;

  // The order matters. The speed goes back to 1 first because the previous showing left it at 0,
  // then the state is started and moved on by 0.4, and only then is it frozen. Nothing happens
  // until both the animator and the state are set.
  void onEnable() override {
    if (!animator || state.empty()) return;
    animator->setSpeed(1);
    animator->play(state);
    animator->advance(0.4f);
    animator->setSpeed(0);
  }
};

Scene& sceneOf(Transform* parent) { return parent ? parent->gameObject().scene() : World::current().activeScene(); }

// A missing and an empty preference are treated alike: both give the fallback.
std::string chosen(std::string_view menu, std::string_view fallback) {
  std::string name = Prefs::getString(prefkeys::selectedItemKey(menu), "");
  return name.empty() ? std::string(fallback) : name;
}

/// The icon's root at the model's point of the view, and the turntable everything stands on.
Transform& iconStage(Transform* parent, const std::string& name, float turnSeconds = 18.0f) {
  GameObject& root = GameObject::create(name, parent);
  root.addComponent<QuorvelStudio::AAAIconModel>();
  auto& anchor = root.addComponent<ScreenAnchor>();
  anchor.viewportPoint = kModelViewportPoint;
  anchor.distance = 8.0f;
  // Seen a little from above, as a model on a shop counter.
  root.transform().setLocalEulerAngles({-16, 0, 0});
  GameObject& pedestal = GameObject::create("Pedestal", &root.transform());
  // Lowered by half of the main disc's 0.16 height, while the turntable stays at height 0.
  pedestal.transform().setLocalPosition({0, -0.08f, 0});
  // One material serves every pedestal. It can be plain white because the two discs carry their
  // colours in the merged mesh.
  static const auto painted = std::make_shared<Material>("MenuPedestal", Color::white());
  pedestal.addComponent<MeshRenderer>(
      meshes::merge({meshes::MeshPart{meshes::cylinder(1.05f, 0.16f, 28), Mat4(1), Color::fromRgb(0x34465f)},
                     meshes::MeshPart{meshes::cylinder(1.12f, 0.05f, 28), glm::translate(Mat4(1), Vec3(0, -0.06f, 0)),
                                      Color::fromRgb(0xffc83d)}}),
      painted);
  // A sibling of the pedestal, not its child, so only the model turns. It has to stay directly
  // below the root, since the templates find the root through its parent.
  GameObject& turntable = GameObject::create("Turntable", &root.transform());
  turntable.transform().setLocalEulerAngles({0, 60, 0});
  auto& turn = turntable.addComponent<TweenAnimation>();
  turn.kind = TweenAnimationKind::Rotate;
  // The turn is added to the starting angle: from 60 degrees it runs to 420, which faces the same
  // way. Together with the linear ease this lets the endless loop restart without a visible jump.
  turn.relative = true;
  turn.endValue = {0, 360, 0};
  turn.duration = turnSeconds;
  turn.loops = -1;
  turn.ease = Ease::Linear;
  return turntable.transform();
}

/// A rider on a scooter, both of the given looks; returns the animator driving the rider.
Animator& riderOnScooter(Transform& stage, const RiderProfile& rider, const ScooterLook& scooter) {
  Scene& scene = stage.gameObject().scene();
  // Scooter and rider are siblings on the stage. The rider is raised by the deck's height so that
  // the feet meet the deck, and the animator sits on the rider's object only.
  buildScooter(scene, stage, scooter);
  GameObject& man = scene.createObject("Man", &stage);
  man.transform().setLocalPosition({0, kDeckTop, 0});
  buildRiderModel(scene, man.transform(), rider);
  return man.addComponent<Animator>(singleRiderController(scene.world(), rider.name));
}

// An unknown name, such as one left in old preferences, falls back to the first rider, so the
// roster must not be empty.
const RiderProfile& riderLook(const std::string& name) {
  const RiderProfile* rider = findRider(name);
  return rider ? *rider : riderRoster().front();
}

}  // namespace

Template riderIconTemplate(const RiderProfile& rider) {
  // The profile is captured by value, because the caller's reference may be gone by the time an
  // icon is built.
  return Template(rider.name + "Icon", [rider](Transform* parent) -> GameObject& {
    Transform& stage = iconStage(parent, rider.name + "Icon");
    riderOnScooter(stage, rider, scooterLook(chosen(prefkeys::kScootersMenu, prefkeys::kFirstScooter)));
    return stage.parent()->gameObject();
  });
}

Template scooterIconTemplate(const ScooterLook& scooter) {
  return Template(scooter.name + "Icon", [scooter](Transform* parent) -> GameObject& {
    Transform& stage = iconStage(parent, scooter.name + "Icon", 12.0f);
    // The holder carries the scale and the offset, so the stats record created below, directly on
    // the stage, is not affected by them.
    GameObject& holder = sceneOf(parent).createObject("ScooterHolder", &stage);
    // Shown bigger than life, its deck centred over the pedestal.
    holder.transform().setLocalScale(Vec3(2.3f));
    holder.transform().setLocalPosition({0, 0, 0.45f});
    buildScooter(sceneOf(parent), holder.transform(), scooter);
    // The numbers the scooter panel shows: named after the scooter, so they are its record.
    auto& record = sceneOf(parent).createObject(scooter.name, &stage).addComponent<VehicleStats>();
    record.maximumSpeed = scooter.speed;
    record.hp = scooter.agility;
    // The weight is derived from the scooter's size and rounded to one decimal. A deck length of
    // 0.5 and a wheel radius of 0.06 give 2.2 + 1.25 + 0.48 = 3.93, stored as 3.9.
    record.weight = std::round((2.2f + scooter.deckLength * 2.5f + scooter.wheelRadius * 8.0f) * 10.0f) / 10.0f;
    record.nitroTime = 0;
    // Negative prices are raised to 0, and a cost of 0 is what marks the scooter as unlocked from
    // the start.
    record.cost = std::max(0, economy::priceOf(economy::scooters(), scooter.name));
    record.isAlreadyUnlocked = record.cost == 0;
    return stage.parent()->gameObject();
  });
}

Template trickIconTemplate(Trick trick, const std::string& unlockName) {
  // Two names are in play: the trick's identifier selects the animation state, while the unlock
  // name only names the icon.
  const std::string state(trickIdentifier(trick));
  return Template(unlockName + "Icon", [state, unlockName](Transform* parent) -> GameObject& {
    Transform& stage = iconStage(parent, unlockName + "Icon", 22.0f);
    // Rider and scooter both hang below this object, so they rise off the pedestal together.
    GameObject& lift = sceneOf(parent).createObject("InTheAir", &stage);
    lift.transform().setLocalPosition({0, 0.35f, 0});
    Animator& animator =
        riderOnScooter(lift.transform(), riderLook(chosen(prefkeys::kPlayersMenu, prefkeys::kFirstRider)),
                       scooterLook(chosen(prefkeys::kScootersMenu, prefkeys::kFirstScooter)));
    auto& pose = animator.gameObject().addComponent<HeldPose>();
    pose.animator = &animator;
    pose.state = state;
    return stage.parent()->gameObject();
  });
}

Template placeIconTemplate(const std::string& placeName) {
  return Template(placeName + "Icon", [placeName](Transform* parent) -> GameObject& {
    Transform& stage = iconStage(parent, placeName + "Icon", 30.0f);
    GameObject& miniature = buildPlaceMiniature(stage, placeName);
    // Shrinks the place to fit the pedestal: a stretch 10 units long comes out 0.58 long.
    miniature.transform().setLocalScale(Vec3(0.058f));
    miniature.transform().setLocalPosition({0, 0.1f, 0});
    return stage.parent()->gameObject();
  });
}

}  // namespace hp::content
