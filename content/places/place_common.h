#pragma once
// What every place shares: its root with the height rows and atmosphere, the sun, the ground
// and the half-pipe itself.
#include <memory>
#include <string>
#include <vector>

#include "content/places/half_pipe_builder.h"
#include "content/places/half_pipe_shape.h"
#include "engine/core/math.h"
#include "engine/render/material.h"
#include "game/ride/records.h"

namespace hp {
class GameObject;
class Transform;
}  // namespace hp

namespace hp::content {

struct PlaceLook {
  Color skyTop, skyHorizon, ambient;
  Color sunColor = Color::white();
  float sunIntensity = 1.0f;
  /// Pitch (down from level) and yaw of the sun's light, degrees.
  float sunPitch = 48.0f;
  float sunYaw = 58.0f;
  float shadowStrength = 0.65f;
  HalfPipeLook pipe;
};

struct PlaceFrame {
  GameObject* root = nullptr;
  HalfPipeShape shape;
  BuiltHalfPipe pipe;
  std::shared_ptr<Material> material;
};

/// Each place's colours, for whatever shows a place outside the game scene (the menu's
/// miniatures).
PlaceLook cityPlaceLook();
PlaceLook beachPlaceLook();
PlaceLook snowPlaceLook();

/// The place's root (under `parent`), sun, atmosphere, half-pipe, its collider for the debris
/// and the height rows handed to the track motor.
PlaceFrame beginPlace(Transform* parent, const std::string& name, const HalfPipeShape& shape, const PlaceLook& look,
                      std::vector<XPHeightStats> rows);

/// The fire pots at the four outer corners of the decks, which flare up at every clean scoring
/// landing; named `name` + 0..3, `x` either side of the pipe's middle.
struct CornerFires {
  std::string name = "FirePot";
  float x = 6.2f;
  Color pot = Color::fromRgb(0x3d405b);
};
void addCornerFires(const PlaceFrame& frame, const CornerFires& fires);

/// A flat, solid ground: drawn as one box, and a collider the debris stops on.
void addGround(Transform& parent, const Vec3& centre, const Vec2& size, const Color& color,
               std::shared_ptr<Material> material);

}  // namespace hp::content
