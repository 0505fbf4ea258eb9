#include "content/scenes/stand_in_park.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/mesh_renderer.h"
#include "engine/spline/spline.h"
#include "game/track/look_up_table.h"

namespace hp::content {

namespace {

constexpr float kFlat = 3.0f;
constexpr float kRadius = 4.0f;
constexpr float kLipDegrees = 80.0f;
constexpr float kAir = 14.0f;
constexpr float kWidth = 12.0f;

/// The riding surface at angle `degrees` up the second transition (the first is its mirror).
Vec2 arc(float degrees) {
  const float a = glm::radians(degrees);
  return {kFlat + kRadius * std::sin(a), kRadius * (1 - std::cos(a))};
}

Vec3 onTrack(float side, float degrees) {
  const Vec2 p = arc(degrees);
  return {0, p.y, side * p.x};
}

Vec3 airDirection(float side) {
  const float a = glm::radians(kLipDegrees);
  return glm::normalize(Vec3(0, std::sin(a), side * std::cos(a)));
}

GameObject& point(Transform& parent, const std::string& name, const Vec3& at) {
  GameObject& p = parent.gameObject().scene().createObject(name, &parent);
  p.transform().setLocalPosition(at);
  return p;
}

}  // namespace

XPLevels standInPark(const std::string& name) {
  XPLevels level;
  level.levelName = name;
  level.camIn = 40;
  level.camOut = 52;
  level.levelTemplate = Template(name, [name](Transform* parent) -> GameObject& {
    Scene& scene = parent ? parent->gameObject().scene() : World::current().activeScene();
    // Built inactive: the game manager activates the place, which hands the track to the motor.
    GameObject& root = scene.createObject(name + " Park", parent);
    root.setActive(false);

    GameObject& sun = scene.createObject("Sun", &root.transform());
    sun.transform().setEulerAngles({48, 58, 0});
    auto& light = sun.addComponent<Light>();
    light.color = Color::fromRgb(0xfff1dc);
    light.shadowStrength = 0.6f;

    // The track: from the air above the first lip, down, across and up into the air above the
    // second one.
    GameObject& trackObject = scene.createObject("Track", &root.transform());
    std::vector<GameObject*> points;
    const Vec3 lip1 = onTrack(-1, kLipDegrees);
    const Vec3 lip2 = onTrack(1, kLipDegrees);
    points.push_back(&point(trackObject.transform(), "AirStart", lip1 + airDirection(-1) * kAir));
    points.push_back(&point(trackObject.transform(), "CP0001", lip1 + airDirection(-1) * 0.6f));
    points.push_back(&point(trackObject.transform(), "CP0002", lip1));
    for (float a : {60.0f, 40.0f, 20.0f}) points.push_back(&point(trackObject.transform(), "Arc", onTrack(-1, a)));
    points.push_back(&point(trackObject.transform(), "CP0003", {0, 0, -kFlat}));
    points.push_back(&point(trackObject.transform(), "CP0004", {0, 0, 0}));
    points.push_back(&point(trackObject.transform(), "CP0005", {0, 0, kFlat}));
    for (float a : {20.0f, 40.0f, 60.0f}) points.push_back(&point(trackObject.transform(), "Arc", onTrack(1, a)));
    points.push_back(&point(trackObject.transform(), "CP0006", onTrack(1, 72)));
    points.push_back(&point(trackObject.transform(), "CP0007", lip2));
    points.push_back(&point(trackObject.transform(), "CP0008", lip2 + airDirection(1) * 0.6f));
    points.push_back(&point(trackObject.transform(), "AirEnd", lip2 + airDirection(1) * kAir));
    auto& spline = trackObject.addComponent<Spline>();
    spline.setControlPoints(points);

    // The ramp: the U profile swept along X, with a deck on each side.
    std::vector<Vec2> profile;
    const float deckY = arc(kLipDegrees).y;
    profile.push_back({-kFlat - kRadius - 4, deckY});
    for (int i = 12; i >= 0; --i) {
      const Vec2 p = arc(kLipDegrees * float(i) / 12);
      profile.push_back({-p.x, p.y});
    }
    for (int i = 1; i <= 12; ++i) profile.push_back(arc(kLipDegrees * float(i) / 12));
    profile.push_back({kFlat + kRadius + 4, deckY});
    // The sweep's profile x runs along the path's right; the path runs along -X so that right is +Z.
    auto ramp = meshes::extrude(profile, {Vec3(kWidth / 2, 0, 0), Vec3(-kWidth / 2, 0, 0)});
    GameObject& rampObject = scene.createObject("Ramp", &root.transform());
    auto concrete = std::make_shared<Material>("StandInConcrete", Color::fromRgb(0x9aa7b5));
    rampObject.addComponent<MeshRenderer>(ramp, concrete);
    rampObject.addComponent<MeshCollider>(ramp->positions(), ramp->indices());

    GameObject& ground = scene.createObject("Ground", &root.transform());
    ground.transform().setLocalPosition({0, -0.05f, 0});
    ground.addComponent<MeshRenderer>(meshes::box({80, 0.1f, 80}),
                                      std::make_shared<Material>("StandInGround", Color::fromRgb(0x5d8a4e)));
    ground.addComponent<BoxCollider>(Vec3(80, 0.1f, 80));

    auto& table = root.addComponent<LookUpTable>();
    table.spline = &spline;
    const float lipDistance = kFlat + kRadius * glm::radians(kLipDegrees);
    for (int row = 0; row < 8; ++row) {
      const float height = 1.0f + float(row);
      const float easeTime = 3.0f;
      // MaxSpeed x easeTime / 3 is how far past the bottom the rider turns round.
      table.heightTableOne.push_back({easeTime, (lipDistance + height) * 3.0f / easeTime, height});
    }
    return root;
  });
  return level;
}

}  // namespace hp::content
