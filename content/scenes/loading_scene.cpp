#include "content/hud/ui_pieces.h"
#include "content/scenes/game_scenes.h"
#include "content/scenes/scene_parts.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/frontend/xp_first_load.h"
#include "game/frontend/xp_loader.h"
#include "game/monetisation/ads_initializer.h"
#include "game/monetisation/xp_ads.h"
#include "game/monetisation/xp_new_ads.h"

namespace hp::content {

using namespace ui;

namespace {

const char* const kTips[] = {
    "Let go of every trick before you land",
    "Flip all the way round: land on your wheels",
    "Clean landings raise the ramp",
    "Every 150 points is a coin",
};

/// What every loading scene shows: the dark striped background, the title, "Loading..." and a
/// tip. Returns the canvas's transform.
Transform& buildLoadingBackdrop(Scene& scene) {
  addSceneAudio(scene);

  GameObject& cameraObject = scene.createObject("Main Camera");
  cameraObject.setTag("MainCamera");
  auto& camera = cameraObject.addComponent<Camera>();
  camera.clear = CameraClear::SolidColor;
  camera.clearColor = Color::fromRgb(0x0f1826);

  GameObject& canvasObject = scene.createObject("LoadingCanvas");
  canvasObject.addComponent<Canvas>();
  Transform& root = canvasObject.transform();
  paint(fill(scene, "Background", root), 0x13243a);
  // Ramp-coloured stripes down the background.
  for (int i = 0; i < 5; ++i) {
    GameObject& stripe = box(scene, "Stripe" + std::to_string(i), root, {0.5f, 0.5f}, {0.5f, 0.5f},
                             {-520.0f + 260.0f * float(i), 0}, {90, 760});
    paint(stripe, i % 2 ? 0x1e3a5c : 0x183050, 1).raycastTarget = false;
  }
  GameObject& title = box(scene, "Title", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -70}, {900, 130});
  label(title, "HALFPIPE", 112, TextAlignment::MiddleCenter, colors::kAccent, true);
  auto& pop = title.addComponent<TweenAnimation>();
  pop.kind = TweenAnimationKind::PunchScale;
  pop.endValue = Vec3(0.06f, 0.06f, 0);
  pop.duration = 0.8f;
  label(box(scene, "Subtitle", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 20}, {900, 40}), "SCOOTER TRICKS", 30,
        TextAlignment::MiddleCenter, colors::kText, true);
  label(box(scene, "LoadingText", root, {0.5f, 1}, {0.5f, 1}, {0, -60}, {600, 36}), "Loading...", 26,
        TextAlignment::MiddleCenter, colors::kMuted, true);
  const std::size_t tip = std::size_t(scene.world().time().frameCount) % std::size(kTips);
  label(box(scene, "Tip", root, {0.5f, 1}, {0.5f, 1}, {0, -100}, {900, 32}), kTips[tip], 22,
        TextAlignment::MiddleCenter, colors::kText);
  return root;
}

/// What starts once per launch, in the first scene: the ads and the banner holder (the
/// retention clock comes with every scene, see registerGameScenes).
void buildLaunchServices(Scene& scene) {
  addAdsInitializer(scene);
  scene.createObject("BannerAds").addComponent<XPBannerAds>();
}

}  // namespace

void addAdsInitializer(Scene& scene) {
  GameObject& ads = scene.createObject("AdsInitializer");
  ConstructionScope scope(scene.world());
  auto& starter = ads.addComponent<AdsInitializer>();
  starter._androidGameId = kHouseAdsGameId;
  starter._iOsGameId = kHouseAdsGameIdIos;
  starter._testMode = true;
}

void buildLoadingScene(Scene& scene, bool firstLaunch) {
  if (firstLaunch) {
    scene.createObject("FirstLoad").addComponent<XPFirstLoad>();
    buildLaunchServices(scene);
  }
  Transform& root = buildLoadingBackdrop(scene);
  if (!firstLaunch) {
    // The way into a run: a prize now and then, and the run loads at once otherwise.
    addLoadingPrize(scene, root);
    return;
  }
  // The track under the loader's bar, which grows along the bottom edge.
  GameObject& track = box(scene, "ProgressTrack", root, {0, 1}, {0, 1}, {0, 0}, {1280, 9});
  paint(track, 0x000000, 0.45f).raycastTarget = false;
  scene.createObject("Loader").addComponent<XPLoader>();
}

void buildAdsScene(Scene& scene) {
  addAdsInitializer(scene);
  Transform& root = buildLoadingBackdrop(scene);
  // Shown once the pass has decided that an ad comes next, so it never takes the player by
  // surprise.
  GameObject& notice = box(scene, "Advertisement", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 120}, {520, 96});
  paint(notice, colors::kAccent, 1, 14).raycastTarget = false;
  label(box(scene, "AdvertisementTitle", notice.transform(), {0.5f, 0}, {0.5f, 0}, {0, 10}, {500, 44}), "Advertisement",
        34, TextAlignment::MiddleCenter, 0x10161f, true);
  label(box(scene, "AdvertisementNote", notice.transform(), {0.5f, 0}, {0.5f, 0}, {0, 54}, {500, 30}),
        "A short ad keeps the park open", 20, TextAlignment::MiddleCenter, 0x10161f);
  notice.setActive(false);

  scene.createObject("AdsSingleton").addComponent<XPAds>();
  GameObject& passObject = scene.createObject("AdsPass");
  ConstructionScope scope(scene.world());
  auto& pass = passObject.addComponent<XPNewAds>();
  pass.timesBeforeAd = kPassesBeforeInterstitial;
  pass.ads = &notice;
}

}  // namespace hp::content
