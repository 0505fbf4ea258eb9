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
/// launch; the other ("Loader", the way into a run) offers the loading-screen prize instead of
/// the bar.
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

/// The retention clock (XPTimeNagging), made by the first scene of the run, whichever scene the
/// game started in (registerGameScenes adds it to every scene), and kept for the rest of the
/// run; later scenes find it and make no second one. Its first frame records the launch
/// (and, on a first launch, starts the first prize's wait), and it stamps the app's pauses and
/// its quitting from every scene after.
void addTimeKeeping(Scene& scene);

/// The "Loader" scene's prize panel and its LoadingCountDown, which loads the target in place
/// of the loader.
void addLoadingPrize(Scene& scene, Transform& root);

}  // namespace hp::content
