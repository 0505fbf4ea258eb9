#pragma once
// Builders of the game's scenes, one per file; registerGameScenes binds them to their names.
#include "engine/core/math.h"

namespace hp {
class Scene;
class Transform;
}  // namespace hp

namespace hp::content {

struct GameOptions;

void buildGameScene(Scene& scene, const GameOptions& options);
/// A loading scene: background, title and the loader's bar; the first one also does the first
/// launch.
void buildLoadingScene(Scene& scene, bool firstLaunch);
/// The main menu, with the scene's music.
void buildMainMenuScene(Scene& scene);
/// The advertisement pass: the loading look, an "Advertisement" notice and the pass itself,
/// which loads the target after showing an interstitial on every third pass with one ready.
void buildAdsScene(Scene& scene);

/// Starts the ad network (once per run; later starts change nothing), so the scenes that show
/// ads work whichever scene the game was started in.
void addAdsInitializer(Scene& scene);

/// What every scene has: the music, and the music setting applied to it.
void addSceneAudio(Scene& scene);

}  // namespace hp::content
