#pragma once
// A directional light (the sun). Ambient light is part of SceneRenderSettings.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace hp {

enum class LightType { Directional };

class Light : public Component {
 public:
  LightType type = LightType::Directional;
  Color color = Color::white();
  float intensity = 1.0f;
  bool shadows = true;
  /// 0..1: how dark full shadow is.
  float shadowStrength = 0.8f;

  /// Direction the light travels in world space (its transform's forward).
  Vec3 direction() const;

  void onEnable() override;
  void onDisable() override;
};

}  // namespace hp
