#pragma once
// The real camera the renderer draws from. Its pose is its transform; a CameraDriver may
// overwrite pose and lens every frame from the live VirtualCamera.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/render_settings.h"

namespace hp {

enum class CameraClear { SolidColor, SkyGradient };

class Camera : public Component {
 public:
  /// Vertical field of view in degrees.
  float fieldOfView = 60.0f;
  float nearClip = 0.1f;
  float farClip = 1000.0f;
  CameraClear clear = CameraClear::SkyGradient;
  Color clearColor = Color::fromRgb(0x303840);
  /// Sky gradient, top of the view to the horizon.
  Color skyTop = Color::fromRgb(0x5a8fd8);
  Color skyHorizon = Color::fromRgb(0xcfe3f0);
  /// Among enabled cameras the one with the highest depth is drawn last (on top).
  int depth = 0;

  CameraRenderSettings& renderSettings() { return settings_; }
  const CameraRenderSettings& renderSettings() const { return settings_; }

  /// World to camera space (left-handed, +Z looking forward).
  Mat4 viewMatrix() const;
  /// Left-handed perspective projection to clip space with depth in -1..1.
  Mat4 projectionMatrix(float aspect) const;

  /// The camera the game looks through: the first enabled camera on an active object tagged
  /// "MainCamera", otherwise the first enabled camera; null when there is none.
  static Camera* main();

  void onEnable() override;
  void onDisable() override;

 private:
  CameraRenderSettings settings_;
};

}  // namespace hp
