/*
 * Turns the two stored preferences into render options, and decides from the renderer's name and
 * the frame's effects whether FXAA may run. A refused value leaves its option on automatic and
 * adds to one message for the caller to log.
 */
#include "platform/gl/render_options.h"

#include <cmath>

#include "engine/prefs/prefs.h"

namespace hp::platform {

bool fxaaAllowed(RenderOptions::AntiAliasingChoice choice, bool softwareRenderer, bool depthOfField) {
  switch (choice) {
    case RenderOptions::AntiAliasingChoice::Off: return false;
    case RenderOptions::AntiAliasingChoice::On: return true;
    case RenderOptions::AntiAliasingChoice::Automatic: break;
  }
  // Automatic says no only for a software renderer without depth of field.
  return !softwareRenderer || depthOfField;
}

bool isSoftwareRenderer(std::string_view name) {
  for (std::string_view cpu : {"llvmpipe", "softpipe", "SwiftShader", "Software Rasterizer", "Basic Render"}) {
    // A case-sensitive search anywhere in the name, since drivers add versions and other details
    // around it.
    if (name.find(cpu) != std::string_view::npos) return true;
  }
  return false;
}

RenderOptions readRenderOptions(const PrefsStore& store) {
  RenderOptions options;
  // Either an integer (--set-pref RenderScale=1) or a float.
  float scale = store.getFloat(RenderOptions::kRenderScaleKey, NAN);
  if (std::isnan(scale)) scale = float(store.getInt(RenderOptions::kRenderScaleKey, 0));
  // A stored 0.5 pins the scale; 1.5 leaves it at 0 and is reported; 0 passes both tests silently.
  if (scale >= 0.25f && scale <= 1.0f) {
    options.pinnedScale = scale;
  } else if (scale != 0) {
    options.refused = std::string(RenderOptions::kRenderScaleKey) + " " + std::to_string(scale) +
                      " is outside 0.25 to 1 (0: automatic)";
  }
  const int aa = store.getInt(RenderOptions::kAntiAliasingKey, -1);
  switch (aa) {
    case -1: break;
    case 0: options.antiAliasing = RenderOptions::AntiAliasingChoice::Off; break;
    case 1: options.antiAliasing = RenderOptions::AntiAliasingChoice::On; break;
    default:
      // The scale may already have been refused, so both complaints are joined in one message.
      if (!options.refused.empty()) options.refused += "; ";
      options.refused += std::string(RenderOptions::kAntiAliasingKey) + " " + std::to_string(aa) +
                         " is none of -1 (automatic), 0 (off) and 1 (on)";
  }
  return options;
}

}  // namespace hp::platform
