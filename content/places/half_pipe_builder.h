#pragma once
// Builds a place's half-pipe: the flat-shaded ramp with its decks, copings and rails, the
// static collider the crash debris lands on, and the track spline the rider follows.
#include <memory>

#include "content/places/half_pipe_shape.h"
#include "engine/core/math.h"
#include "engine/render/material.h"

namespace hp {
class GameObject;
class Mesh;
class Spline;
class Transform;
}  // namespace hp

namespace hp::content {

struct HalfPipeLook {
  Color surface = Color::fromRgb(0x8fa3b8);
  Color bottom = Color::fromRgb(0x7d91a6);
  Color sides = Color::fromRgb(0x3d5a80);
  Color coping = Color::fromRgb(0xd8dde3);
  Color rail = Color::fromRgb(0xee6c4d);
};

struct BuiltHalfPipe {
  GameObject* object = nullptr;
  Spline* track = nullptr;
};

/// The ramp alone, as drawn: riding surface, decks and walls in the look's colours.
std::shared_ptr<Mesh> halfPipeRampMesh(const HalfPipeShape& shape, const HalfPipeLook& look);

BuiltHalfPipe buildHalfPipe(Transform& parent, const HalfPipeShape& shape, const HalfPipeLook& look,
                            std::shared_ptr<Material> material);

}  // namespace hp::content
