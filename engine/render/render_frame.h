#pragma once
// Everything the renderer needs to draw one frame, gathered from the model alone.
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/post_process.h"
#include "engine/render/scene_render_settings.h"

namespace hp {

struct RenderItem {
  std::shared_ptr<const Mesh> mesh;
  std::shared_ptr<const Material> material;  // null: the default material
  Mat4 localToWorld{1.0f};
  bool castShadows = true;
  bool receiveShadows = true;
};

struct RenderLight {
  LightType type = LightType::Directional;
  Vec3 direction{0, -1, 0};
  Color color = Color::white();
  float intensity = 1;
  bool shadows = true;
  float shadowStrength = 0.8f;
};

struct RenderView {
  bool valid = false;  // false when no camera is enabled
  Vec3 position{0};
  Quat rotation{1, 0, 0, 0};
  Mat4 view{1.0f};
  float fieldOfView = 60;
  float nearClip = 0.1f;
  float farClip = 1000;
  CameraClear clear = CameraClear::SkyGradient;
  Color clearColor;
  Color skyTop;
  Color skyHorizon;
  CameraRenderSettings settings;
};

struct RenderDepthOfField {
  bool enabled = false;
  float focusDistance = 10;
  float aperture = 5.6f;
  float focalLength = 50;
};

struct RenderFrame {
  RenderView view;
  std::vector<RenderItem> items;
  std::vector<RenderLight> lights;
  FogSettings fog;
  Color ambientColor;
  /// Only filled when the camera's post-processing is on.
  RenderDepthOfField depthOfField;
};

}  // namespace hp
