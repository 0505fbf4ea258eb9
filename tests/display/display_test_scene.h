#pragma once
// The scenes the display tests photograph: a lit box on a plane, a particle burst and a
// UI panel with a title, a button, a slider and a toggle. "DisplayTest" turns every quality
// feature on (shadows, depth of field, FXAA); "DisplayTestLow" turns them all off.
namespace hp {
class World;
}

namespace hp::test {
inline constexpr const char* kDisplayTestScene = "DisplayTest";
inline constexpr const char* kDisplayTestLowScene = "DisplayTestLow";
inline constexpr const char* kDisplayTestDialogScene = "DisplayTestDialog";
void registerDisplayTestScenes(World& world);
}  // namespace hp::test
