/*
 * Builds the place step in three layers: miniatures on a stage hung from the menu camera, a card
 * and arrow buttons in the step's body, and two overlays on the canvas for buying or being
 * refused. The MenuScript holds the current model, whose LevelStats carries the price, unlock
 * state and medal scores. PlaceCard reads that model every frame, so paging needs no call to the
 * card. The main button and the overlay buttons report to one MenuButtonController, which is
 * handed the panels and the celebration. The stage, overlays and celebration are left inactive.
 */
#include "content/menu/place_carousel.h"

#include <glm/gtc/matrix_transform.hpp>
#include <string>

#include "content/menu/main_menu.h"
#include "content/menu/menu_catalogue.h"
#include "content/menu/menu_models.h"
#include "content/menu/menu_ui.h"
#include "content/menu/screen_anchor.h"
#include "content/places/place_miniature.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/effects/xp_fade.h"
#include "game/frontend/menu_button_controller.h"
#include "game/frontend/menu_script.h"
#include "game/frontend/xp_menu_world_manager.h"
#include "game/gameflow/number_format.h"
#include "game/gameflow/place_best_score.h"
#include "game/menukit/aaa_menu_manager.h"
#include "game/ride/item_stats.h"
#include "game/ride/stats_panels.h"

namespace hp::content::menu {

using namespace ui;

namespace {

/// Scores a run at each place earns a medal with: gold, silver, bronze.
struct Medals {
  std::int32_t gold, silver, bronze;
};
// Matches the catalogue name exactly; a place without a case of its own gets the last row. Keep
// each row descending, since PlaceCard tests the three marks independently.
Medals medalsOf(const std::string& place) {
  if (place == "Beach") return {16000, 9000, 4500};
  if (place == "Snow") return {22000, 12000, 6000};
  return {12000, 6000, 3000};
}

// Called every frame, so the text is written only when it differs. A null text is skipped.
void setText(Text* text, const std::string& value) {
  if (text && text->text() != value) text->setText(value);
}

/// The parts of the card the stats panel does not write: the place's text, the best score
/// ridden there, the medals it has reached lit, and the buy panel's question.
class PlaceCard : public Component {
 public:
  Ref<MenuScript> carousel;
  Ref<Text> description;
  Ref<Text> best;
  // Gold, silver, bronze, in the same order as the marks and colours in update().
  Ref<Text> medals[3];
  Ref<Text> question;
  // Pairs of place name and description, in catalogue order.
  std::vector<std::pair<std::string, std::string>> texts;

  void update() override {
    const GameObject* model = carousel ? carousel->currentCar.get() : nullptr;
    const LevelStats* level = model ? model->getComponent<LevelStats>() : nullptr;
    // With no carousel, no current model or no stats on it, the card keeps what it last showed.
    if (!level) return;
    for (const auto& [name, text] : texts) {
      if (name == level->itemName) setText(description.get(), text);
    }
    // The best score is looked up by the place's name; zero or less reads as not ridden.
    const std::int32_t ridden = PlaceBestScore::best(level->itemName);
    setText(best.get(), ridden > 0 ? "YOUR BEST : " + NumberFormat::grouped(ridden) : "NOT RIDDEN YET");
    const std::int32_t marks[3] = {level->firstPrize, level->secondPrize, level->thirdPrize};
    const unsigned lit[3] = {0xffc83d, 0xdfe6ee, 0xe09a5a};
    // Each medal is judged by itself: a best of 9500 at Beach lights silver (9000) and bronze
    // (4500) and leaves gold (16000) muted. The marks have to be above zero, or an unridden place
    // would light them.
    for (int i = 0; i < 3; ++i) {
      if (Text* t = medals[i].get()) t->color = Color::fromRgb(ridden >= marks[i] ? lit[i] : colors::kMuted);
    }
    // Kept current even while the buy panel is closed, so the panel opens with the right name and
    // price.
    setText(question.get(), "Buy " + level->itemName + " for " + shownPrice(level->cost) + " coins?");
  }
};

/// The celebration: a banner that punches in and rings that pulse behind it.
GameObject& celebration(Scene& scene, Transform& parent) {
  GameObject& root = fill(scene, "PlaceCelebration", parent);
  const float sizes[] = {720, 520};
  // The larger ring is fainter and quicker: 720 across at 0.10 opacity and 0.6 seconds, then 520
  // at 0.16 and 0.8. Their anchor of 0.31 is midway between the arrow buttons at 0.1 and 0.52, and
  // half the size as corner radius makes them round.
  for (int i = 0; i < 2; ++i) {
    GameObject& ring = box(scene, "PlaceCelebrationRing" + std::to_string(i), root.transform(), {0.31f, 0.5f},
                           {0.5f, 0.5f}, {0, 0}, {sizes[i], sizes[i]});
    paint(ring, colors::kAccent, 0.1f + 0.06f * float(i), sizes[i] / 2).raycastTarget = false;
    loopingPulse(ring, Vec3(1.15f, 1.15f, 1), 0.6f + 0.2f * float(i), Ease::InOutSine);
  }
  GameObject& banner =
      box(scene, "PlaceCelebrationBanner", root.transform(), {0.31f, 0.2f}, {0.5f, 0.5f}, {0, 0}, {560, 90});
  paint(banner, palette::kBuy, 0.95f, 22).raycastTarget = false;
  label(fill(scene, "PlaceCelebrationText", banner.transform()), "NEW PLACE UNLOCKED!", 38, TextAlignment::MiddleCenter,
        colors::kText, true);
  auto& punch = banner.addComponent<TweenAnimation>();
  punch.kind = TweenAnimationKind::PunchScale;
  punch.endValue = Vec3(0.3f, 0.3f, 0);
  punch.duration = 0.6f;
  // Hidden only once its parts are in place; the controller receives this root as its effects
  // object.
  root.setActive(false);
  return root;
}

/// A panel over everything (its backdrop, "BG", takes the pointer) with a card in the middle.
GameObject& overlay(Scene& scene, Transform& parent, const std::string& name, GameObject*& cardOut) {
  GameObject& layer = fill(scene, name, parent);
  paint(fill(scene, "BG", layer.transform()), 0x000000, 1);
  // The card comes back through cardOut because callers put their text and buttons on it, while
  // the returned layer is what gets shown and hidden.
  cardOut = &card(scene, name + "Card", layer.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {560, 270});
  layer.addComponent<XPFade>();
  layer.setActive(false);
  return layer;
}

/// The stand the miniature turns on.
void stand(Transform& parent) {
  GameObject& pedestal = GameObject::create("PlaceStand", &parent);
  pedestal.transform().setLocalPosition({0, -0.08f, 0});
  // One material serves every stand, made on the first call. It is white because the colours are
  // given with the mesh parts.
  static const auto painted = std::make_shared<Material>("PlaceStand", Color::white());
  pedestal.addComponent<MeshRenderer>(
      meshes::merge({meshes::MeshPart{meshes::cylinder(1.05f, 0.16f, 28), Mat4(1), Color::fromRgb(0x34465f)},
                     meshes::MeshPart{meshes::cylinder(1.12f, 0.05f, 28), glm::translate(Mat4(1), Vec3(0, -0.06f, 0)),
                                      Color::fromRgb(0xffc83d)}}),
      painted);
}

}  // namespace

// The order matters in places: the texts are gathered while the models are made and then moved
// into the card, and the overlays must exist before their buttons and the controller can point at
// them. parts.worldMenu and parts.canvas must be set; the kit and its camera may be missing.
PlaceCarousel buildPlaceCarousel(Scene& scene, MainMenuParts& parts, Transform& body) {
  PlaceCarousel out;
  XPMenuWorldManager& worldMenu = *parts.worldMenu;

  // The stage, below the menu camera at the models' point of the view.
  Transform* cameraTransform = parts.kit && parts.kit->mainCamera ? &parts.kit->mainCamera->transform() : nullptr;
  // Without a camera the stage has no parent, and ScreenAnchor then leaves its position alone.
  GameObject& stage = scene.createObject("PlaceCarousel", cameraTransform);
  stage.addComponent<XPMenuHolder>();
  auto& anchor = stage.addComponent<ScreenAnchor>();
  anchor.viewportPoint = kModelViewportPoint;
  anchor.distance = 8.0f;
  stage.transform().setLocalEulerAngles({-16, 0, 0});
  stand(stage.transform());
  auto& carousel = stage.addComponent<MenuScript>();
  carousel.menuType = MenuType::course;
  carousel.worldMenu = &worldMenu;
  carousel.rotationSpeed = 12;
  std::vector<std::pair<std::string, std::string>> texts;
  for (const QuorvelStudio::AAAMenuScreenItem& item : placeItems()) {
    GameObject& model = scene.createObject(item.name, &stage.transform());
    // The starting turn is on the model, so the miniature below it keeps its own placement.
    model.transform().setLocalEulerAngles({0, 60, 0});
    GameObject& miniature = buildPlaceMiniature(model.transform(), item.name);
    // The shrinking is on the child, which leaves the model's own scale free for the punch tween
    // added to it below.
    miniature.transform().setLocalScale(Vec3(0.058f));
    miniature.transform().setLocalPosition({0, 0.1f, 0});
    auto& stats = model.addComponent<LevelStats>();
    stats.cost = item.cost;
    // A free place counts as unlocked even when the catalogue does not mark it as open from the
    // start.
    stats.isAlreadyUnlocked = item.unlockedAtStart || item.cost == 0;
    const Medals medals = medalsOf(item.name);
    stats.firstPrize = medals.gold;
    stats.secondPrize = medals.silver;
    stats.thirdPrize = medals.bronze;
    // Played when the place is bought.
    auto& hop = model.addComponent<TweenAnimation>();
    hop.kind = TweenAnimationKind::PunchScale;
    hop.endValue = Vec3(0.25f);
    hop.duration = 0.7f;
    // Held back, so the hop does not run merely because the stage is shown.
    hop.autoPlay = false;
    // Models and texts are added in the same pass, so both follow the order of placeItems().
    carousel.menuCars.push_back({&model});
    texts.emplace_back(item.name, item.displayText);
  }
  worldMenu.levelMenu3D = &stage;

  // The arrows live under the body and the carousel under the camera, so the handlers hold a Ref
  // and do nothing once the carousel is gone.
  Ref<MenuScript> pages = &carousel;
  Button& prev = kitButton(scene, "ButtonPrev", body, {0.1f, 0.52f}, {0.5f, 0.5f}, {0, 0}, {84, 120}, "\u2190",
                           palette::kBack, 40);
  prev.onClick.subscribe([pages] {
    if (pages) pages->Prev();
  });
  Button& next = kitButton(scene, "ButtonNext", body, {0.52f, 0.52f}, {0.5f, 0.5f}, {0, 0}, {84, 120}, "\u2192",
                           palette::kBack, 40);
  next.onClick.subscribe([pages] {
    if (pages) pages->Next();
  });

  // The card.
  // Centred, it ends 12 units above the PLAY button on a 16:9 screen.
  GameObject& info = card(scene, "PlaceCard", body, {1, 0.5f}, {1, 0.5f}, {-32, 0}, {440, 480});
  Transform& c = info.transform();
  GameObject& badge = box(scene, "PlaceNameBadge", c, {0.5f, 0}, {0.5f, 0}, {0, 16}, {408, 64});
  paint(badge, palette::kCardEdge, 1, 14).raycastTarget = false;
  // Two components share this card. RaceStatsUI is given the name, price and medal texts;
  // PlaceCard fills in the description, best score and question, and colours the medals.
  auto& stats = info.addComponent<RaceStatsUI>();
  stats.menuScript = &carousel;
  stats.raceName =
      &label(fill(scene, "PlaceName", badge.transform()), "", 34, TextAlignment::MiddleCenter, colors::kText, true);
  auto& extra = info.addComponent<PlaceCard>();
  extra.carousel = &carousel;
  // The list is empty after this move, so nothing below may use it.
  extra.texts = std::move(texts);
  extra.description = &label(box(scene, "PlaceText", c, {0.5f, 0}, {0.5f, 0}, {0, 90}, {400, 70}), "", 19,
                             TextAlignment::UpperLeft, colors::kMuted);
  stats.cost = &label(box(scene, "PlaceCost", c, {0.5f, 0}, {0.5f, 0}, {0, 166}, {400, 32}), "", 24,
                      TextAlignment::MiddleLeft, colors::kAccent, true);
  label(box(scene, "PlaceMedalsTitle", c, {0.5f, 0}, {0.5f, 0}, {0, 214}, {400, 28}), "MEDALS", 18,
        TextAlignment::MiddleLeft, colors::kMuted, true);
  // Pointers to the panel's three separate fields, so one loop can fill them in medal order.
  Ref<Text>* medalFields[3] = {&stats.firstPrize, &stats.secondPrize, &stats.thirdPrize};
  for (int i = 0; i < 3; ++i) {
    Text& medal = label(
        box(scene, "PlaceMedal" + std::to_string(i), c, {0.5f, 0}, {0.5f, 0}, {0, 247 + 30.0f * float(i)}, {400, 30}),
        "", 22, TextAlignment::MiddleLeft, colors::kMuted, true);
    *medalFields[i] = &medal;
    // The same Text goes to both components: one is given it for its wording, the other sets its
    // colour. Rows are 30 apart from 247, so the third spans 307 to 337, just above the best score
    // at 342.
    extra.medals[i] = &medal;
  }
  extra.best = &label(box(scene, "PlaceBest", c, {0.5f, 0}, {0.5f, 0}, {0, 342}, {400, 32}), "", 20,
                      TextAlignment::MiddleLeft, colors::kText, true);
  // Shares the price's row: the badge covers the right 130 of that label's 400 units, where the
  // left-aligned price leaves room.
  GameObject& locked = box(scene, "PlaceLocked", c, {1, 0}, {1, 0}, {-20, 166}, {130, 34});
  paint(locked, palette::kLocked, 1, 10).raycastTarget = false;
  label(fill(scene, "PlaceLockedText", locked.transform()), "LOCKED", 18, TextAlignment::MiddleCenter, colors::kText,
        true);

  // The main button, its panels and the celebration.
  Button& main =
      kitButton(scene, "ChooseLevelOK", body, {1, 1}, {1, 1}, {-32, -28}, {280, 80}, "PLAY \u2192", palette::kNext, 28);
  auto& controller = main.gameObject().addComponent<MenuButtonController>();
  controller.menuType = MenuType::course;
  controller.menuScript = &carousel;
  controller.xpMenuWorldManager = &worldMenu;
  controller.mainButton = &main;
  controller.activeButtonText = "PLAY \u2192";
  // These four names repeat the ones the buttons are created with. The controller is handed the
  // pressed object, so renaming a button means changing both places.
  controller.mainButtonName = "ChooseLevelOK";
  controller.buyButtonName = "PlaceBuy";
  controller.noButtonName = "PlaceNo";
  controller.okButtonName = "PlaceOK";
  controller.panelLocked = &locked;

  // Over the whole screen, so nothing behind can be pressed while they are open.
  Transform& top = *parts.canvas;
  GameObject* buyCard = nullptr;
  GameObject& buy = overlay(scene, top, "PlaceBuyPanel", buyCard);
  // The question sits on the overlay, but PlaceCard, on the info card, writes it.
  extra.question =
      &label(box(scene, "PlaceBuyQuestion", buyCard->transform(), {0.5f, 0}, {0.5f, 0}, {0, 30}, {520, 110}), "", 28,
             TextAlignment::MiddleCenter, colors::kText, true);
  GameObject* cancelCard = nullptr;
  GameObject& cancel = overlay(scene, top, "PlaceCancelPanel", cancelCard);
  label(box(scene, "PlaceCancelText", cancelCard->transform(), {0.5f, 0}, {0.5f, 0}, {0, 30}, {520, 110}),
        "Not enough coins yet.\nRide a few more runs!", 28, TextAlignment::MiddleCenter, colors::kText, true);
  Ref<MenuButtonController> owner = &controller;
  // Subscribes a button to pass its own object to the controller. Both are held as Refs, so a
  // click after either is destroyed is ignored.
  const auto pressing = [owner](Button& pressed) {
    Ref<GameObject> object = &pressed.gameObject();
    pressed.onClick.subscribe([owner, object] {
      if (owner && object) owner->ButtonClicked(*object);
    });
  };
  pressing(main);
  pressing(kitButton(scene, "PlaceBuy", buyCard->transform(), {0.5f, 1}, {1, 1}, {-10, -24}, {220, 70}, "BUY",
                     palette::kBuy));
  pressing(
      kitButton(scene, "PlaceNo", buyCard->transform(), {0.5f, 1}, {0, 1}, {10, -24}, {220, 70}, "NO", palette::kBack));
  pressing(kitButton(scene, "PlaceOK", cancelCard->transform(), {0.5f, 1}, {0.5f, 1}, {0, -24}, {220, 70}, "OK",
                     palette::kBack));
  // Both panels were deactivated by overlay(), so the controller starts with them closed.
  controller.panelBuy = &buy;
  controller.panelCancel = &cancel;
  controller.effects = &celebration(scene, body);

  // Switched off last, after the world menu has been given the stage as its levelMenu3D.
  stage.setActive(false);
  out.carousel = &carousel;
  out.button = &controller;
  return out;
}

}  // namespace hp::content::menu
