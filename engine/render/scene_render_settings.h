#pragma once
// Lighting environment of the active scene: fog and ambient light. A world system; it returns
// to its defaults when the active scene is unloaded, so each scene builder sets its own.
#include "engine/core/math.h"
#include "engine/core/system.h"

namespace hp {

struct FogSettings {
  bool enabled = false;
  Color color = Color::fromRgb(0xbfd0dc);
  /// Exponential-squared density per world unit.
  float density = 0.01f;
};

class SceneRenderSettings : public System {
 public:
  explicit SceneRenderSettings(World& world) : world_(world) {}

  FogSettings fog;
  Color ambientColor = Color::fromRgb(0x6a7080);

  /// The settings of the current world.
  static SceneRenderSettings& current();

  void onSceneUnloading(Scene& scene) override;

 private:
  World& world_;
};

}  // namespace hp
