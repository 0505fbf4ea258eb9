#pragma once
// How a camera renders: the quality switches the game flips between its quality levels.

namespace hp {

enum class AntiAliasing { None, FXAA };

struct CameraRenderSettings {
  bool shadows = true;
  bool postProcessing = true;
  AntiAliasing antiAliasing = AntiAliasing::None;
};

}  // namespace hp
