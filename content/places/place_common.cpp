#include "content/places/place_common.h"

#include "content/places/fire_on_landing.h"
#include "content/places/place_atmosphere.h"
#include "content/places/scenery.h"
#include "content/places/stage_props.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "game/track/look_up_table.h"

namespace hp::content {

PlaceFrame beginPlace(Transform* parent, const std::string& name, const HalfPipeShape& shape, const PlaceLook& look,
                      std::vector<XPHeightStats> rows) {
  PlaceFrame frame;
  GameObject& root = GameObject::create(name, parent);
  // Built inactive: the game manager activates the place, and only then does its table hand the
  // track to the motor.
  root.setActive(false);
  frame.root = &root;
  frame.shape = shape;
  frame.material = sceneryMaterial(name);

  auto& atmosphere = root.addComponent<PlaceAtmosphere>();
  atmosphere.skyTop = look.skyTop;
  atmosphere.skyHorizon = look.skyHorizon;
  atmosphere.ambient = look.ambient;

  GameObject& sun = GameObject::create("Sun", &root.transform());
  sun.transform().setLocalEulerAngles({look.sunPitch, look.sunYaw, 0});
  auto& light = sun.addComponent<Light>();
  light.color = look.sunColor;
  light.intensity = look.sunIntensity;
  light.shadows = true;
  light.shadowStrength = look.shadowStrength;

  frame.pipe = buildHalfPipe(root.transform(), shape, look.pipe, frame.material);

  auto& table = root.addComponent<LookUpTable>();
  table.heightTableOne = std::move(rows);
  table.spline = frame.pipe.track;
  return frame;
}

void addCornerFires(const PlaceFrame& frame, const CornerFires& fires) {
  const HalfPipeShape& shape = frame.shape;
  auto& flare = frame.root->addComponent<FireOnLanding>();
  int n = 0;
  for (float side : {-1.0f, 1.0f}) {
    for (float x : {-fires.x, fires.x}) {
      const Vec3 at{x, shape.lipHeight(), side * (shape.lipZ() + shape.deckWidth - 0.6f)};
      flare.pots.emplace_back(
          &buildFirePot(frame.root->transform(), fires.name + std::to_string(n++), at, fires.pot, frame.material));
    }
  }
}

void addGround(Transform& parent, const Vec3& centre, const Vec2& size, const Color& color,
               std::shared_ptr<Material> material) {
  GameObject& ground = GameObject::create("Ground", &parent);
  ground.transform().setLocalPosition(centre);
  Scenery slab;
  slab.box({0, -0.52f, 0}, {size.x, 0.5f, size.y}, color);  // a hair below the pipe's flat bottom
  // Nothing lies below the ground, so it only receives shadows; drawing it into the shadow map
  // would cost a full-size fill for nothing.
  slab.build(ground.transform(), "GroundSlab", std::move(material), false);
  ground.addComponent<BoxCollider>(Vec3(size.x, 1.0f, size.y)).setCenter({0, -0.52f, 0});
}

}  // namespace hp::content
