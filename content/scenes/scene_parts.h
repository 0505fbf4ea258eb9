#pragma once
// Builders of the game's scenes, one per file; registerGameScenes binds them to their names.
namespace hp {
class Scene;
}

namespace hp::content {

struct GameOptions;

void buildGameScene(Scene& scene, const GameOptions& options);
/// A loading scene: background, title and the loader's bar; the first one also does the first
/// launch.
void buildLoadingScene(Scene& scene, bool firstLaunch);
/// The main menu, with the scene's music.
void buildMainMenuScene(Scene& scene);

/// What every scene has: the music, and the music setting applied to it.
void addSceneAudio(Scene& scene);

}  // namespace hp::content
