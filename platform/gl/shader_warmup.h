#pragma once
// A software rasteriser compiles each shader for each way it is drawn (target format, blending,
// the textures bound) the first time it is drawn that way, which takes tens of milliseconds.
// Left to chance that lands on the first frame of a run, or of the game-over panel. Instead the
// renderer draws these small stand-in frames, one per frame, while the start loader shows: each
// goes through the real drawing code once, with one combination of the features the game uses,
// and is then covered by the frame's own picture.
#include <vector>

#include "engine/particles/particle_system.h"
#include "engine/render/render_frame.h"

namespace hp::platform {

struct WarmupStep {
  RenderFrame frame;
  std::vector<ParticleBillboard> particles;
  float scale = 1;            // of the scene's resolution, as the frame budget may choose
  bool smoothGlyphs = false;  // also draw text scaled, with the filtered sampler
};

/// The steps, from what the first seconds of a ride need to what comes later (the game-over
/// blur, a lowered resolution, quality off).
std::vector<WarmupStep> warmupSteps();

}  // namespace hp::platform
