#pragma once
// The renderer's settings, read from the stored preferences every frame so a settings screen
// (or --set-pref) changes them at once:
//   "RenderScale"   (number)  0 or absent: the frame budget picks the 3-D scene's resolution;
//                             0.25 to 1: pins it to that share of the window's.
//   "AntiAliasing"  (integer) absent or -1: automatic (FXAA where the camera asks for it, but on
//                             a software renderer only inside the depth-of-field pass, which
//                             runs anyway); 0: never; 1: wherever the camera asks for it.
// The camera's render settings (shadows, post-processing, anti-aliasing, which the quality
// setting switches) still decide what is asked for at all.
#include <string>
#include <string_view>

namespace hp {
class PrefsStore;
}

namespace hp::platform {

struct RenderOptions {
  static constexpr const char* kRenderScaleKey = "RenderScale";
  static constexpr const char* kAntiAliasingKey = "AntiAliasing";
  float pinnedScale = 0;  // 0: automatic
  enum class AntiAliasingChoice { Automatic, Off, On } antiAliasing = AntiAliasingChoice::Automatic;
  /// What was stored but refused, for the log ("" when all was well).
  std::string refused;
};

/// Whether FXAA may run this frame, given the choice, whether the GPU is a software rasteriser
/// (whose full-screen pass just for FXAA costs a sixth of a frame) and whether the depth-of-field
/// pass runs anyway, which takes FXAA along almost for free.
bool fxaaAllowed(RenderOptions::AntiAliasingChoice choice, bool softwareRenderer, bool depthOfField);

/// Whether GL_RENDERER names a renderer that rasterises on the CPU.
bool isSoftwareRenderer(std::string_view glRenderer);

/// The options stored in `store`; values out of range read as automatic and are named in `refused`.
RenderOptions readRenderOptions(const PrefsStore& store);

}  // namespace hp::platform
