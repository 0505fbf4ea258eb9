#pragma once
namespace hp {
class World;
}

namespace hp::app {
inline constexpr const char* kDemoSceneName = "Demo";
/// A tiny built-in scene: spinning boxes that report every second of play.
void registerDemoScene(World& world);
}  // namespace hp::app
