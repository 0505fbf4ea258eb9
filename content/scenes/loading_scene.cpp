#include "content/hud/ui_pieces.h"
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

namespace hp::content {

using namespace ui;

namespace {

const char* const kTips[] = {
    "Let go of every trick before you land",
    "Flip all the way round: land on your wheels",
    "Clean landings raise the ramp",
    "Every 150 points is a coin",
};

}  // namespace

void buildLoadingScene(Scene& scene, bool firstLaunch) {
  if (firstLaunch) scene.createObject("FirstLoad").addComponent<XPFirstLoad>();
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
  // The track under the loader's bar, which grows along the bottom edge.
  GameObject& track = box(scene, "ProgressTrack", root, {0, 1}, {0, 1}, {0, 0}, {1280, 9});
  paint(track, 0x000000, 0.45f).raycastTarget = false;

  scene.createObject("Loader").addComponent<XPLoader>();
}

}  // namespace hp::content
