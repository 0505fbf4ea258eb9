/*
 * Builds the menu scene: camera, backdrop, managers, a canvas with the home panel, the choice
 * steps, the side panels and the coin badge, and last the keys. One MainMenuParts passes through
 * the builders; each reads pointers set by earlier ones and adds its own, so the order in
 * buildMainMenu matters. Buttons from worldButton and confirmButton hand their object or name to
 * XPMenuWorldManager, whose panel fields are filled here, while the tabs call AAAMenuManager
 * directly. These handlers hold Refs and test them before use. Other code then builds into the
 * returned parts.
 */
#include "content/menu/main_menu.h"

#include "content/hud/controls_screen.h"
#include "content/menu/gear_panel.h"
#include "content/menu/menu_catalogue.h"
#include "content/menu/menu_dialogs.h"
#include "content/menu/menu_keys.h"
#include "content/menu/menu_screen_builder.h"
#include "content/menu/menu_ui.h"
#include "content/menu/menu_widgets.h"
#include "content/menu/place_carousel.h"
#include "content/menu/settings_panel.h"
#include "content/places/place_miniature.h"
#include "content/sounds/game_sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/scene_render_settings.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/animated_text.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/effects/varying_labels.h"
#include "game/effects/xp_feedbacks_manager.h"
#include "game/effects/xp_show_hide_with_delay.h"
#include "game/frontend/menu_button_controller.h"
#include "game/frontend/xp_menu_world_manager.h"
#include "game/gameflow/xp_game_events.h"
#include "game/menukit/aaa_menu_manager.h"
#include "game/menukit/aaa_menu_screen.h"
#include "game/persistence/preference_keys.h"
#include "game/ride/display_player_data.h"
#include "game/ride/stats_panels.h"

namespace hp::content::menu {

using namespace ui;
using QuorvelStudio::AAAMenuScreen;

namespace {

// Shared by the widget column and the cards in it, so that both keep the same width.
constexpr float kWidgetWidth = 360;

Camera& buildCamera(Scene& scene) {
  GameObject& object = scene.createObject("Main Camera");
  object.setTag("MainCamera");
  object.transform().setPosition({0, 1.7f, 0});
  object.transform().setEulerAngles({4, 0, 0});
  auto& camera = object.addComponent<Camera>();
  camera.fieldOfView = 40;
  camera.skyTop = Color::fromRgb(0x2b5fa8);
  camera.skyHorizon = Color::fromRgb(0xf2c89a);
  return camera;
}

/// Far behind the models: the place of the next run, as big as life.
void buildBackdrop(Scene& scene) {
  GameObject& sun = scene.createObject("Sun");
  sun.transform().setEulerAngles({42, -35, 0});
  auto& light = sun.addComponent<Light>();
  light.color = Color::fromRgb(0xfff0dc);
  light.intensity = 1.05f;
  // Shadows would fall from the models, which hang before the camera, onto the far backdrop.
  light.shadows = false;
  SceneRenderSettings::current().ambientColor = Color::fromRgb(0x707a8c);

  // The stored choice is read once, while the scene is being built; nothing here swaps the
  // miniature when the player picks another place later. With no choice stored, the empty default
  // is passed on.
  std::string place = Prefs::getString(prefkeys::selectedItemKey(prefkeys::kPlacesMenu), "");
  GameObject& backdrop = scene.createObject("Backdrop");
  backdrop.transform().setPosition({6, -2.6f, 50});
  backdrop.transform().setEulerAngles({0, -100, 0});
  buildPlaceMiniature(backdrop.transform(), place);
  GameObject& ground = scene.createObject("BackdropGround");
  ground.transform().setPosition({0, -2.9f, 60});
  // Static, so the material is made on the first build of the menu and shared by later ones.
  static const auto groundMaterial = std::make_shared<Material>("MenuGround", Color::fromRgb(0x49566b));
  ground.addComponent<MeshRenderer>(meshes::box({400, 0.2f, 200}), groundMaterial);
}

// Anchored to the panel's bottom right corner. Unlike worldButton it reports its name rather than
// its object, so the name given here is what the world menu receives; the handler keeps its own
// copy of it.
Button& confirmButton(Scene& scene, XPMenuWorldManager& worldMenu, const std::string& name, Transform& parent,
                      const std::string& text) {
  Ref<XPMenuWorldManager> target = &worldMenu;
  return button(scene, name, parent, {1, 1}, {1, 1}, {-32, -28}, {280, 80}, text, palette::kNext, [target, name] {
    if (target) target->ButtonClickedWithName(name);
  });
}

// Both pointers lead to the same object: the panel is what the world menu gets, the body is what
// the step's content is parented to. The frame owns neither.
struct StepFrame {
  TweenAnimation* panel = nullptr;
  Transform* body = nullptr;
};

/// A choice step: its title, the back button and the step counter.
StepFrame stepFrame(Scene& scene, XPMenuWorldManager& worldMenu, Transform& root, const std::string& name,
                    const std::string& title, const std::string& backName, const std::string& counter) {
  StepFrame frame;
  frame.panel = &fadingPanel(scene, root, name, false);
  frame.body = &frame.panel->transform();
  // The button spans 24 to 174 across, and the title starts at 196 to clear it. The tabs and the
  // tricks hint start at 196 too, so they line up under the title.
  worldButton(scene, worldMenu, backName, *frame.body, {0, 0}, {0, 0}, {24, 20}, {150, 58}, "\u2190 BACK",
              palette::kBack);
  label(box(scene, name + "Title", *frame.body, {0, 0}, {0, 0}, {196, 18}, {640, 62}), title, 44,
        TextAlignment::MiddleLeft, colors::kAccent, true);
  label(box(scene, name + "Step", *frame.body, {0, 1}, {0, 1}, {32, -40}, {400, 40}), counter, 22,
        TextAlignment::MiddleLeft, colors::kMuted, true);
  return frame;
}

// Shows a screen of the kit within the current step, without going through the world menu. At 200
// wide, a tab at 196 ends at 396, which leaves 12 units before the next one at 408.
Button& tab(Scene& scene, Transform& parent, const std::string& name, const std::string& text, float x,
            QuorvelStudio::AAAMenuManager& kit, GameObject& screen) {
  Button& made = kitButton(scene, name, parent, {0, 0}, {0, 0}, {x, 92}, {200, 50}, text, palette::kBack, 22);
  Ref<QuorvelStudio::AAAMenuManager> manager = &kit;
  Ref<GameObject> shows = &screen;
  made.onClick.subscribe([manager, shows] {
    if (manager && shows) manager->ShowThisMenu(*shows);
  });
  return made;
}

// Needs parts.worldMenu, and sets parts.homeWidgets, without which addHomeWidget has no column to
// build into.
void buildHome(Scene& scene, MainMenuParts& parts, Transform& root) {
  XPMenuWorldManager& worldMenu = *parts.worldMenu;
  TweenAnimation& home = fadingPanel(scene, root, "MainMenu", true);
  worldMenu.mainMenu = &home;
  Transform& h = home.transform();
  // The title pops each time home comes back into view.
  // Its box ends short of the home column at 4:3, so a larger text size stops there too.
  GameObject& title = box(scene, "Title", h, {0, 0}, {0, 0}, {70, 80}, {620, 120});
  animatedLabel(title, "HALFPIPE", 108, TextAlignment::MiddleLeft, colors::kAccent, true);
  title.addComponent<PlayTextAnimOnEnable>();
  label(box(scene, "Subtitle", h, {0, 0}, {0, 0}, {76, 190}, {620, 40}), "SCOOTER TRICKS", 30,
        TextAlignment::MiddleLeft, colors::kText, true);
  worldButton(scene, worldMenu, "MenuStartButton", h, {0, 0}, {0, 0}, {70, 280}, {340, 96}, "PLAY", palette::kNext)
      .focusFirst = true;
  button(scene, "QuitButton", h, {0, 1}, {0, 1}, {70, -40}, {220, 64}, "QUIT", palette::kBack,
         [] { Application::quit(); });

  // These four buttons sit in a panel of their own inside home and are given to the world menu
  // separately, so they can be faded without touching the title, PLAY or QUIT.
  TweenAnimation& buttons = fadingPanel(scene, h, "HomeButtons", true);
  worldMenu.settingsButtonsHolder = &buttons;
  Transform& row = buttons.transform();
  worldButton(scene, worldMenu, "SettingsButton", row, {0, 0}, {0, 0}, {70, 400}, {220, 62}, "SETTINGS",
              palette::kBack);
  worldButton(scene, worldMenu, "SocialMediaButton", row, {0, 0}, {0, 0}, {300, 400}, {220, 62}, "SOCIAL",
              palette::kBack);
  worldButton(scene, worldMenu, "HighScoreButton", row, {0, 0}, {0, 0}, {70, 474}, {220, 62}, "HIGH SCORES",
              palette::kBack);
  worldButton(scene, worldMenu, "GearButton", row, {0, 0}, {0, 0}, {300, 474}, {220, 62}, "GEAR", palette::kBuy);

  // Just under the coin badge, with room for the whole column above the bottom of a 16:9 screen;
  // a flatter window shrinks it (addHomeWidget keeps its height that of the cards).
  GameObject& widgets = box(scene, "HomeWidgets", h, {1, 0}, {1, 0}, {-32, 98}, {kWidgetWidth, 0});
  widgets.getComponent<RectTransform>()->shrinkToFit = true;
  // Must be set before the first addHomeWidget call below, which parents its card to this
  // transform.
  parts.homeWidgets = &widgets.transform();
  GameObject& next = addHomeWidget(parts, "NextRunCard", 96);
  paint(next, palette::kCard, 0.88f, 16).raycastTarget = false;
  label(box(scene, "NextRunTitle", next.transform(), {0, 0}, {0, 0}, {18, 10}, {320, 28}), "NEXT RUN", 18,
        TextAlignment::MiddleLeft, colors::kMuted, true);
  // The label starts out empty; the component is given a pointer to it and supplies the words.
  auto& summary = next.addComponent<ChoiceSummary>();
  summary.text = &label(box(scene, "NextRunText", next.transform(), {0, 0}, {0, 0}, {18, 40}, {330, 44}), "", 22,
                        TextAlignment::MiddleLeft, colors::kText, true);

  // A tip, another each time home shows, revealed a moment after the rest.
  GameObject& tip = addHomeWidget(parts, "HomeTip", 84);
  paint(tip, palette::kCard, 0.88f, 16).raycastTarget = false;
  Text& tipText = label(box(scene, "HomeTipText", tip.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {330, 70}), "",
                        19, TextAlignment::MiddleCenter, colors::kText);
  auto& tips = tip.addComponent<XPRandomText>();
  tips.theTextLabel = &tipText;
  tips.texts = {"Let go of every trick before the wheels touch down.", "Every 150 points is a coin, 50 a run at most.",
                "Balance forgives landings without a trick.", "The Snow pipe is bigger: more air, more points.",
                "Enter buys what is on show; Escape goes back."};
  // Both cards start inactive and are handed to the reveal component. It sits on the home panel's
  // object rather than on a card, so it does not depend on a card being active.
  next.setActive(false);
  tip.setActive(false);
  auto& reveal = h.gameObject().addComponent<XPSHowHideWithDelay>();
  reveal.delays = {{&next, 0.4f}, {&tip, 0.0f}};
}

/// Under the scooter on show: its speed, agility, weight and price.
void buildScooterStats(Scene& scene, QuorvelStudio::AAAMenuScreen& scooters) {
  // Four fields, 156 apart and 150 wide, start at 16: the last runs from 484 to 634, inside the
  // strip's 640.
  GameObject& strip = card(scene, "ScooterStats", scooters.transform(), {0, 1}, {0, 1}, {86, -96}, {640, 56});
  auto& panel = strip.addComponent<BikeStatsUI>();
  panel.menuScreen = &scooters;
  // The same name the scooters screen is built with in buildRiderStep; the two have to stay equal.
  panel.attributeMenu = "Scooters";
  // Pointers to the panel's own Ref members, so the loop can assign each one. Both arrays run in
  // the same order, and index 3, the cost, gets the accent colour.
  Ref<Text>* fields[] = {&panel.maxSpeed, &panel.maxPower, &panel.weight, &panel.cost};
  const char* names[] = {"ScooterSpeed", "ScooterAgility", "ScooterWeight", "ScooterCost"};
  for (int i = 0; i < 4; ++i) {
    *fields[i] =
        &label(box(scene, names[i], strip.transform(), {0, 0.5f}, {0, 0.5f}, {16 + 156.0f * float(i), 0}, {150, 44}),
               "", 18, TextAlignment::MiddleLeft, i == 3 ? colors::kAccent : colors::kText, true);
  }
}

// Two screens share this step and its one NEXT button. The screens come first, because the stats
// strip, the kit's menu list and the tabs all take references to them.
void buildRiderStep(Scene& scene, MainMenuParts& parts, Transform& root) {
  XPMenuWorldManager& worldMenu = *parts.worldMenu;
  StepFrame frame =
      stepFrame(scene, worldMenu, root, "PlayerMenu", "RIDER & SCOOTER", "BackFromChoosePlayerButton", "STEP 1 OF 3");
  worldMenu.playerMenu = frame.panel;
  parts.players =
      &buildMenuScreen(scene, *frame.body, {"Players", riderItems(), riderAttributes(), true, false, nullptr, true});
  parts.scooters = &buildMenuScreen(scene, *frame.body,
                                    {"Scooters", scooterItems(), scooterAttributes(), true, false, nullptr, false});
  buildScooterStats(scene, *parts.scooters);
  auto& kit = *parts.kit;
  // Assigning replaces the whole list, so a further screen for the kit to know by name belongs in
  // this line.
  kit.menus = {{"Players", &parts.players->gameObject()}, {"Scooters", &parts.scooters->gameObject()}};
  Button& riders = tab(scene, *frame.body, "RidersTab", "RIDERS", 196, kit, parts.players->gameObject());
  Button& scooters = tab(scene, *frame.body, "ScootersTab", "SCOOTERS", 408, kit, parts.scooters->gameObject());
  // Pairs each tab's image with the screen it opens, so the highlight can follow the screen on
  // show instead of the last click.
  auto& lit = frame.body->gameObject().addComponent<TabHighlight>();
  lit.tabs = {{riders.gameObject().getComponent<Image>(), &parts.players->gameObject()},
              {scooters.gameObject().getComponent<Image>(), &parts.scooters->gameObject()}};
  confirmButton(scene, worldMenu, "ChoosePlayerOK", *frame.body, "NEXT \u2192");
}

// A single screen with no attribute rows, so this step needs neither tabs nor an entry in the
// kit's menu list.
void buildTrickStep(Scene& scene, MainMenuParts& parts, Transform& root) {
  XPMenuWorldManager& worldMenu = *parts.worldMenu;
  StepFrame frame = stepFrame(scene, worldMenu, root, "ItemsMenu", "TRICKS", "BackFromItemsButton", "STEP 2 OF 3");
  worldMenu.itemsMenu = frame.panel;
  parts.tricks = &buildMenuScreen(scene, *frame.body, {"Tricks", trickItems(), {}, false, false, nullptr, true});
  GameObject& hint = card(scene, "TricksHint", *frame.body, {0, 0}, {0, 0}, {196, 92}, {560, 50});
  label(fill(scene, "TricksHintText", hint.transform()), "The flip (W or \u2191) is always yours.", 20,
        TextAlignment::MiddleCenter, colors::kText, true);
  confirmButton(scene, worldMenu, "ChooseItemOK", *frame.body, "NEXT \u2192");
}

void buildPlaceStep(Scene& scene, MainMenuParts& parts, Transform& root) {
  XPMenuWorldManager& worldMenu = *parts.worldMenu;
  StepFrame frame = stepFrame(scene, worldMenu, root, "LevelMenu", "PLACE", "BackFromLevelButton", "STEP 3 OF 3");
  worldMenu.levelMenu = frame.panel;
  // The carousel brings the step's main button along, which is why no confirmButton is made here.
  // The result is kept in parts because buildKeys reads its button.
  parts.placeCarousel = buildPlaceCarousel(scene, parts, *frame.body);
}

// Makes a titled card with a CLOSE button and an empty content box. The panel goes out through
// panelOut, which callers bind to a field of the world menu, and the content box through bodyOut;
// the return value is the card itself.
GameObject& sidePanel(Scene& scene, XPMenuWorldManager& worldMenu, Transform& root, const std::string& name,
                      const std::string& title, const std::string& closeName, Ref<TweenAnimation>& panelOut,
                      Transform*& bodyOut, Vec2 size = {640, 520}) {
  TweenAnimation& panel = fadingPanel(scene, root, name, false);
  panelOut = &panel;
  GameObject& body = card(scene, name + "Card", panel.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
  // As with the home widgets, this lets a card shrink when the window is too small for it.
  body.getComponent<RectTransform>()->shrinkToFit = true;
  label(box(scene, name + "Title", body.transform(), {0.5f, 0}, {0.5f, 0}, {0, 20}, {size.x - 40, 60}), title, 40,
        TextAlignment::MiddleCenter, colors::kAccent, true);
  // The back action (Escape, a pad's east) closes the panel.
  worldButton(scene, worldMenu, closeName, body.transform(), {0.5f, 1}, {0.5f, 1}, {0, -24}, {240, 66}, "CLOSE",
              palette::kBack)
      .cancelsPanel = true;
  // The content starts 100 below the card's top and ends 120 above its bottom, where CLOSE takes
  // 24 + 66 = 90 and leaves a gap of 30. A 720 by 600 card therefore gives a body of 660 by 380,
  // and the default 640 by 520 gives 580 by 300.
  GameObject& content =
      box(scene, name + "Body", body.transform(), {0.5f, 0}, {0.5f, 0}, {0, 100}, {size.x - 60, size.y - 220});
  bodyOut = &content.transform();
  return body;
}

void buildSidePanels(Scene& scene, MainMenuParts& parts, Transform& root) {
  XPMenuWorldManager& worldMenu = *parts.worldMenu;
  buildSettingsPanel(scene, parts, root);
  buildGearPanel(scene, parts, root);

  // The social and high-score bodies are left empty here; their transforms go into parts for other
  // builders to fill.
  sidePanel(scene, worldMenu, root, "Social", "SOCIAL", "SocialMediaCloseButton", worldMenu.playerSocialMedia,
            parts.socialBody);
  sidePanel(scene, worldMenu, root, "HighScores", "HIGH SCORES", "HighScoreCloseButton", worldMenu.playerHighScores,
            parts.highScoresBody, {720, 600});
}

// Hangs from the canvas root rather than the home panel, so the balance does not fade out with
// home when a step opens. The "0" is a placeholder for DisplayPlayerData, which sits on the
// label's own object.
void buildBalance(Scene& scene, Transform& root) {
  GameObject& badge = box(scene, "CoinsBadge", root, {1, 0}, {1, 0}, {-32, 22}, {250, 60});
  paint(badge, palette::kCard, 0.88f, 30).raycastTarget = false;
  GameObject& coin = box(scene, "CoinIcon", badge.transform(), {0, 0.5f}, {0, 0.5f}, {10, 0}, {42, 42});
  paint(coin, colors::kAccent, 1, 21).raycastTarget = false;
  label(fill(scene, "CoinIconMark", coin.transform()), "C", 26, TextAlignment::MiddleCenter, 0x7a5a00, true);
  GameObject& text = box(scene, "CoinsText", badge.transform(), {1, 0.5f}, {1, 0.5f}, {-18, 0}, {180, 50});
  label(text, "0", 32, TextAlignment::MiddleRight, colors::kText, true);
  text.addComponent<DisplayPlayerData>();
}

// Looks buttons up by name, so it has to run after every step is built, and renaming a button
// elsewhere means renaming it here as well.
void buildKeys(Scene& scene, MainMenuParts& parts) {
  auto& keys = scene.createObject("MenuKeys").addComponent<MenuKeys>();
  keys.worldMenu = parts.worldMenu;
  keys.kit = parts.kit;
  keys.homeConfirm = scene.find("MenuStartButton", true);
  auto find = [&scene](const char* name) { return Ref<GameObject>(scene.find(name, true)); };
  // One entry per step: its menu, its kit screens, their tabs, the confirm button and the
  // carousel's button. Screens and tabs pair up by position, players with RidersTab and scooters
  // with ScootersTab. The place step has no kit screen and gives its carousel's button instead.
  keys.steps = {
      {Menus::PLAYER,
       {parts.players, parts.scooters},
       {find("RidersTab"), find("ScootersTab")},
       find("ChoosePlayerOK"),
       nullptr},
      {Menus::ITEMS, {parts.tricks}, {}, find("ChooseItemOK"), nullptr},
      {Menus::WORLD, {}, {}, find("ChooseLevelOK"), parts.placeCarousel.button},
  };
}

}  // namespace

Button& worldButton(Scene& scene, XPMenuWorldManager& worldMenu, const std::string& name, Transform& parent,
                    Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size, const std::string& text, unsigned rgb) {
  // Created without a handler, since the handler needs a Ref to the button's own object, which
  // exists once this call returns.
  Button& made = button(scene, name, parent, anchor, pivot, position, size, text, rgb, nullptr);
  Ref<XPMenuWorldManager> target = &worldMenu;
  Ref<GameObject> self = &made.gameObject();
  made.onClick.subscribe([target, self] {
    if (target && self) target->ButtonClicked(*self);
  });
  return made;
}

// Stacks cards downward with a gap of 12. Call it on the one MainMenuParts that is passed around:
// homeWidgetsUsed lives in the struct, so a card added through a copy would not move the
// original's count, and the next card would land on top of it.
GameObject& addHomeWidget(MainMenuParts& parts, const std::string& name, float height) {
  GameObject& widget =
      box(*parts.scene, name, *parts.homeWidgets, {0, 0}, {0, 0}, {0, parts.homeWidgetsUsed}, {kWidgetWidth, height});
  // Home's first card, 96 high, brings this to 108, so the second starts at 108; being 84 high, it
  // brings the total to 204. The column's height is then 204 - 12 + 22 = 214, dropping the last
  // gap and adding the margin.
  parts.homeWidgetsUsed += height + 12;
  // The column reaches as far below its last card as the coin badge stays below the top.
  parts.homeWidgets->gameObject().getComponent<RectTransform>()->sizeDelta.y = parts.homeWidgetsUsed - 12 + 22;
  return widget;
}

// The managers' pointers go into parts before any panel is built, because the builders dereference
// them unchecked. The result holds plain pointers to objects the scene owns, so it must not be
// used after the scene is gone.
MainMenuParts buildMainMenu(Scene& scene) {
  MainMenuParts parts;
  parts.scene = &scene;
  const GameSounds& sounds = gameSounds(scene.world());
  // The hub, the feedbacks and the kit's manager first: the screens reach them when they show.
  scene.createObject("GameEvents").addComponent<XPGameEvents>();
  scene.createObject("FeedbacksManager").addComponent<XPFeedbacksManager>();
  // Runs before the scooter screen and its stats strip are built, so every scooter already has
  // stored values when they are.
  seedScooterAttributes();

  Camera& camera = buildCamera(scene);
  buildBackdrop(scene);

  // The buy dialogs get their own canvas with sort order 5, which places them above the menu
  // canvas, whose order is left at its default.
  GameObject& dialogs = scene.createObject("MenuDialogCanvas");
  dialogs.addComponent<Canvas>().sortOrder = 5;

  GameObject& managerObject = scene.createObject("MenuManager");
  // Added before the manager, so the object already has its audio source when the manager arrives.
  managerObject.addComponent<AudioSource>();
  auto& kit = managerObject.addComponent<QuorvelStudio::AAAMenuManager>();
  kit.mainCamera = &camera;
  kit.buttonSound = sounds.button;
  kit.buySound = sounds.buy;
  kit.cashSound = sounds.cash;
  kit.currencyName = "Coins";
  kit.modalBuyPrefab = buyDialogTemplate(sounds.buy);
  kit.canvas = dialogs.getComponent<Canvas>();
  parts.kit = &kit;

  auto& worldMenu = scene.createObject("XPMenuWorldManager").addComponent<XPMenuWorldManager>();
  parts.worldMenu = &worldMenu;

  GameObject& canvasObject = scene.createObject("MenuCanvas");
  canvasObject.addComponent<Canvas>();
  Transform& root = canvasObject.transform();
  parts.canvas = &root;
  buildHome(scene, parts, root);
  buildRiderStep(scene, parts, root);
  buildTrickStep(scene, parts, root);
  buildPlaceStep(scene, parts, root);
  buildSidePanels(scene, parts, root);
  buildBalance(scene, root);
  // Over everything else of the menu, opened from the settings.
  buildControlsScreen(scene, root);
  buildKeys(scene, parts);
  return parts;
}

}  // namespace hp::content::menu
