#pragma once
// Built-in scenes the display tests photograph: a lit box on a plane, a particle burst and a
// UI panel with a title, a button, a slider and a toggle. "DisplayTest" turns every quality
// feature on (shadows, depth of field, FXAA); "DisplayTestLow" turns them all off.
namespace hp {
class World;
}

namespace hp::platform {
inline constexpr const char* kDisplayTestScene = "DisplayTest";
inline constexpr const char* kDisplayTestLowScene = "DisplayTestLow";
inline constexpr const char* kDisplayTestDialogScene = "DisplayTestDialog";
void registerDisplayTestScenes(World& world);
}  // namespace hp::platform
