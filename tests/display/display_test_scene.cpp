/*
 * Builds the same picture in three variants, each registered with the world's scene manager as a
 * callback that fills the scene it is handed. The callback lays out the 3D world first, then the
 * UI, and for one variant finally asks for the rating prompt. The quality flag reaches only the 3D
 * part, so the UI layout is identical in all variants. Positions, colours and the particle seed
 * are fixed because the screenshot checker samples set pixels; moving or recolouring something
 * here means changing the checker too.
 */
#include "tests/display/display_test_scene.h"

#include "engine/core/world.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/post_process.h"
#include "engine/render/scene_render_settings.h"
#include "engine/services/local_dialog_services.h"
#include "engine/services/modal_dialog.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/gui.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/texture.h"
#include "engine/ui/toggle.h"

namespace hp::test {

namespace {

// The display tests look for these exact places and colours in the screenshots.
constexpr unsigned kBoxColor = 0xd23c32;
// This is 90,143,74: green leads red by about 1.59 times, while the checker asks for 1.15.
constexpr unsigned kGroundColor = 0x5a8f4a;
// Its luma is about 40 and blue exceeds red, which is how the checker tells the panel from the
// scene around it.
constexpr unsigned kPanelColor = 0x1e2a3a;
constexpr unsigned kButtonColor = 0x2f7de1;

// Places a child by its top-left corner, measured from the parent's top-left with y going down.
// Offsets add up through the parents: the panel at 40 and the button at 24 inside it put the
// button's left edge at pixel 64.
GameObject& uiBox(Scene& scene, const std::string& name, Transform& parent, Vec2 topLeft, Vec2 size) {
  GameObject& object = scene.createObject(name, &parent);
  auto& rect = object.addComponent<RectTransform>();
  // Both anchors share one point, so the box doesn't stretch with its parent and sizeDelta is its
  // whole size.
  rect.anchorMin = rect.anchorMax = {0, 0};
  rect.pivot = {0, 0};
  rect.anchoredPosition = topLeft;
  rect.sizeDelta = size;
  return object;
}

// Returns the component so that callers can go on to set its sprite, switch off its raycasts or
// hand it to a toggle.
Image& image(GameObject& object, unsigned rgb, float alpha = 1, float radius = 0) {
  auto& img = object.addComponent<Image>();
  img.color = Color::fromRgb(rgb, alpha);
  img.cornerRadius = radius;
  return img;
}

Text& label(Scene& scene, Transform& parent, const std::string& text, float size, bool bold, TextAlignment align,
            Vec2 topLeft, Vec2 box) {
  GameObject& object = uiBox(scene, text + "Label", parent, topLeft, box);
  auto& t = object.addComponent<Text>(text);
  t.fontSize = size;
  t.bold = bold;
  t.alignment = align;
  // The text lies over its button, so it must not take the pointer events meant for the button.
  t.raycastTarget = false;
  return t;
}

void buildWorld(Scene& scene, bool quality) {
  GameObject& cameraObject = scene.createObject("Main Camera");
  cameraObject.setTag("MainCamera");
  const Vec3 eye{0, 3.2f, -7.0f}, target{0, 0.6f, 0};
  cameraObject.transform().setPosition(eye);
  cameraObject.transform().setRotation(lookRotation(target - eye));
  auto& camera = cameraObject.addComponent<Camera>();
  camera.fieldOfView = 50;
  camera.renderSettings().shadows = quality;
  camera.renderSettings().postProcessing = quality;
  camera.renderSettings().antiAliasing = quality ? AntiAliasing::FXAA : AntiAliasing::None;

  GameObject& sun = scene.createObject("Sun");
  // The sun's angle decides where the box's shadow lands; the checker expects it around pixel
  // (505, 395).
  sun.transform().setEulerAngles({50, -30, 0});
  auto& light = sun.addComponent<Light>();
  light.intensity = 1.0f;
  light.color = Color::fromRgb(0xfff4e0);

  auto ground = std::make_shared<Material>("DisplayGround", Color::fromRgb(kGroundColor));
  auto red = std::make_shared<Material>("DisplayBox", Color::fromRgb(kBoxColor));
  GameObject& plane = scene.createObject("Ground");
  plane.addComponent<MeshRenderer>(meshes::plane(14, 14), ground);
  GameObject& box = scene.createObject("Box");
  // Half the box's height of 1.5, so that it stands on the ground plane instead of sinking into
  // it.
  box.transform().setPosition({0, 0.75f, 0});
  box.transform().setEulerAngles({0, 30, 0});
  box.addComponent<MeshRenderer>(meshes::box(Vec3(1.5f)), red);

  GameObject& burst = scene.createObject("Burst");
  burst.transform().setPosition({2.6f, 1.4f, 0.5f});
  auto& particles = burst.addComponent<ParticleSystem>();
  particles.duration = 2.0f;
  // No continuous emission: the burst below is the only source of particles.
  particles.rateOverTime = 0;
  particles.bursts = {ParticleBurst{0, 80, 1, 0.01f}};
  particles.startSpeed = RandomRange(1.0f, 2.5f);
  particles.startLifetime = RandomRange(1.5f, 2.5f);
  particles.startSize = RandomRange(0.15f, 0.3f);
  particles.startColor = Color::fromRgb(0xffd23c);
  particles.gravityModifier = 0.2f;
  particles.shape.type = EmitterShapeType::Sphere;
  particles.shape.radius = 0.2f;
  particles.simulationSpace = SimulationSpace::World;
  // A fixed seed repeats the same spread in each run, as the checker counts yellow pixels inside a
  // fixed window.
  particles.randomSeed = 7;

  auto& env = scene.world().get<SceneRenderSettings>();
  env.ambientColor = Color::fromRgb(0x59606e);
  env.fog.enabled = quality;
  env.fog.density = 0.02f;

  if (quality) {
    GameObject& volumeObject = scene.createObject("Post Process");
    auto& volume = volumeObject.addComponent<PostProcessVolume>();
    auto& dof = volume.profile->add<DepthOfField>();
    dof.active = true;
    // Focuses at the distance from the eye to the target, sqrt(2.6² + 7²), about 7.47, so that the
    // box there stays sharp.
    dof.focusDistance = glm::length(target - eye);
    dof.aperture = 4.0f;
  }
}

// A procedural sprite: a 4 x 4 checkerboard of magenta and white cells.
std::shared_ptr<Texture> checkerSprite() {
  auto texture = std::make_shared<Texture>(32, 32);
  // The badge draws these 32 texels at 64 px; point filtering keeps the cell edges hard, and each
  // 8-texel cell becomes 16 px of flat colour.
  texture->filter = TextureFilter::Point;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      // The parity of the cell's column plus row picks the colour: texel (0, 0) gives 0 and
      // magenta, texel (8, 0) gives 1 and white.
      texture->setPixel(x, y, ((x / 8 + y / 8) % 2) ? Color::white() : Color::fromRgb(0xd0309a));
    }
  }
  texture->apply();
  return texture;
}

// Immediate-mode drawing over everything else: a strip with the frame number.
class FrameCounterOverlay : public Component {
 public:
  void onGui() override {
    // The strip is drawn before the label; the other way round it would darken the text.
    Gui::drawTexture(Rect(1060, 670, 200, 34), strip_, Color(0, 0, 0, 0.6f));
    GuiLabelStyle style;
    style.fontSize = 20;
    style.alignment = TextAlignment::MiddleCenter;
    Gui::label(Rect(1060, 670, 200, 34), "Frame " + std::to_string(Time::frameCount()), style);
  }

 private:
  // One white texel, tinted by the colour given at each draw, and made once with the component
  // instead of on every frame.
  std::shared_ptr<Texture> strip_ = std::make_shared<Texture>(1, 1, Color::white());
};

// Offsets inside the panel are relative to its corner at (40, 40), so each one plus 40 gives the
// pixel the checker looks at.
void buildUi(Scene& scene) {
  // Registered under the name that the badge's sprite field refers to below; the two strings must
  // match.
  scene.world().resources().add<Texture>("DisplayChecker", checkerSprite());
  GameObject& canvasObject = scene.createObject("Canvas");
  auto& canvas = canvasObject.addComponent<Canvas>();
  // Keeps one layout unit equal to one screen pixel, which the checker's coordinates depend on.
  canvas.scaleMode = CanvasScaleMode::ConstantPixelSize;
  Transform& root = canvasObject.transform();

  GameObject& panel = uiBox(scene, "Panel", root, {40, 40}, {420, 300});
  image(panel, kPanelColor, 0.92f, 16);
  Transform& p = panel.transform();
  label(scene, p, "Display test", 32, true, TextAlignment::MiddleLeft, {24, 16}, {372, 48});

  GameObject& buttonObject = uiBox(scene, "PlayButton", p, {24, 84}, {180, 56});
  image(buttonObject, kButtonColor, 1, 10);
  buttonObject.addComponent<Button>();
  label(scene, buttonObject.transform(), "Play", 24, true, TextAlignment::MiddleCenter, {0, 0}, {180, 56});

  GameObject& sliderObject = uiBox(scene, "VolumeSlider", p, {24, 170}, {372, 16});
  image(sliderObject, 0x4a5568, 1, 8);
  auto& slider = sliderObject.addComponent<Slider>();
  // Starts with no width, and the handle starts at the left end; the slider moves both to its
  // value, so they are assigned to it before setValue().
  GameObject& fill = uiBox(scene, "Fill", sliderObject.transform(), {0, 0}, {0, 16});
  image(fill, 0xf29c38, 1, 8).raycastTarget = false;
  // The offset of -6 centres the 28 px handle on the 16 px track: (16 - 28) / 2.
  GameObject& handle = uiBox(scene, "Handle", sliderObject.transform(), {0, -6}, {28, 28});
  image(handle, 0xffffff, 1, 14).raycastTarget = false;
  slider.fillRect = Ref<RectTransform>(fill.getComponent<RectTransform>());
  slider.handleRect = Ref<RectTransform>(handle.getComponent<RectTransform>());
  slider.setValue(0.6f);

  GameObject& toggleObject = uiBox(scene, "ShadowsToggle", p, {24, 220}, {36, 36});
  image(toggleObject, 0xffffff, 1, 6);
  auto& toggle = toggleObject.addComponent<Toggle>();
  // A margin of 6 on each side of the 24 px mark fills the 36 px toggle, which leaves a white rim
  // around the green.
  GameObject& check = uiBox(scene, "Check", toggleObject.transform(), {6, 6}, {24, 24});
  toggle.checkGraphic = Ref<Graphic>(&image(check, 0x38b26b, 1, 4));
  toggle.setIsOn(true);
  label(scene, p, "Shadows", 22, false, TextAlignment::MiddleLeft, {76, 220}, {200, 36});

  GameObject& badge = uiBox(scene, "CheckerBadge", p, {332, 84}, {64, 64});
  image(badge, 0xffffff).sprite = "DisplayChecker";

  scene.createObject("Frame Counter").addComponent<FrameCounterOverlay>();
}

void registerVariant(World& world, const char* name, bool quality, bool dialog = false) {
  // The flags are captured by value because the callback outlives this call.
  world.sceneManager().registerScene(name, [quality, dialog](Scene& scene) {
    buildWorld(scene, quality);
    buildUi(scene);
    // The rating object is a temporary that is gone after this statement; the prompt goes through
    // the world's DialogQueue.
    if (dialog) LocalStoreRating(scene.world().get<DialogQueue>()).requestRating();
  });
}

}  // namespace

void registerDisplayTestScenes(World& world) {
  registerVariant(world, kDisplayTestScene, true);
  registerVariant(world, kDisplayTestLowScene, false);
  // The dialog variant uses the low settings, so fog and depth of field don't alter the colours
  // around the prompt.
  registerVariant(world, kDisplayTestDialogScene, false, true);
}

}  // namespace hp::test
