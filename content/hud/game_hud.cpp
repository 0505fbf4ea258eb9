#include "content/hud/game_hud.h"

#include <algorithm>
#include <string>
#include <vector>

#include "content/hud/hud_behaviours.h"
#include "content/hud/trick_controls.h"
#include "content/hud/ui_pieces.h"
#include "content/sounds/game_sounds.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/feedback/feedback_player.h"
#include "engine/render/post_process.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/animated_text.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_kit.h"
#include "game/frontend/xp_unlock_manager.h"
#include "game/gameflow/xp_game_manager.h"
#include "game/gameflow/xp_tutorial.h"
#include "game/gameflow/xp_ui_man.h"
#include "game/ride/mac_controls_ui.h"
#include "game/ride/scooter_controller.h"
#include "game/ride/trick.h"

namespace hp::content {

namespace {

using namespace ui;

XPGameManager* game() { return XPGameManager::instance.get(); }

/// A key hint row of the desktop controls: the keys in a chip, the trick's name beside it.
GameObject& hintRow(Scene& scene, Transform& stack, const std::string& name, const std::string& keys,
                    const std::string& trick) {
  GameObject& row = box(scene, name, stack, {0, 0}, {0, 0}, {0, 0}, {360, 26});
  GameObject& chip = box(scene, name + "Keys", row.transform(), {0, 0.5f}, {0, 0.5f}, {0, 0}, {150, 24});
  paint(chip, 0xffffff, 0.16f, 6);
  label(fill(scene, name + "KeysText", chip.transform()), keys, 16, TextAlignment::MiddleCenter, colors::kText, true);
  label(box(scene, name + "Trick", row.transform(), {0, 0.5f}, {0, 0.5f}, {162, 0}, {200, 24}), trick, 18,
        TextAlignment::MiddleLeft, colors::kMuted);
  return row;
}

GameObject& touchButton(Scene& scene, Transform& parent, XPUIMan& hud, const TrickRow& trick) {
  const TouchSpot spot = touchSpot(trick);
  GameObject& object = box(scene, std::string(trick.identifier), parent, spot.anchor, spot.anchor, spot.position,
                           {spot.size, spot.size});
  paint(object, spot.primary ? 0xff7a3d : 0x2f7de1, 0.82f, spot.size / 2);
  object.addComponent<Button>();
  auto& kit = object.addComponent<UiKitButton>();
  kit.pointerDown.subscribe(&hud, &XPUIMan::ButtonDown);
  kit.pointerUp.subscribe(&hud, &XPUIMan::ButtonUp);
  label(fill(scene, object.name() + "Label", object.transform()), std::string(trick.displayName),
        spot.primary ? 24.f : 17.f, TextAlignment::MiddleCenter, colors::kText, true);
  return object;
}

FeedbackPlayer& soundFeedback(GameObject& object, const std::shared_ptr<const AudioClip>& clip) {
  auto& player = object.addComponent<FeedbackPlayer>();
  player.add<SoundFeedback>().clip = clip;
  return player;
}

}  // namespace

GameHud buildGameHud(Scene& scene, const HudSetup& setup) {
  // Components wake once the whole tree is set up, also when called outside a scene build.
  ConstructionScope scope(scene.world());
  GameHud out;
  const GameSounds& sounds = gameSounds(scene.world());

  GameObject& volumeObject = scene.createObject("PostProcess");
  auto& volume = volumeObject.addComponent<PostProcessVolume>();
  auto& dof = volume.profile->add<DepthOfField>();
  dof.active = false;
  dof.focusDistance = 6.0f;
  dof.aperture = 2.2f;

  GameObject& canvasObject = scene.createObject("HUD");
  canvasObject.addComponent<Canvas>();
  Transform& root = canvasObject.transform();
  auto& hud = canvasObject.addComponent<XPUIMan>();
  out.hud = &hud;
  hud._volume = &volume;

  // The run's lines.
  GameObject& inGame = fill(scene, "InGameUI", root);
  GameObject& scorePanel = box(scene, "ScorePanel", inGame.transform(), {0, 0}, {0, 0}, {20, 16}, {330, 92});
  paint(scorePanel, colors::kPanel, 0.55f, 14);
  hud.score = &animatedLabel(box(scene, "ScoreText", scorePanel.transform(), {0, 0}, {0, 0}, {16, 6}, {310, 48}),
                             "SCORE: ", 34, TextAlignment::MiddleLeft);
  hud.height = &label(box(scene, "HeightText", scorePanel.transform(), {0, 0}, {0, 0}, {16, 54}, {310, 30}),
                      "HEIGHT : 0m", 22, TextAlignment::MiddleLeft, colors::kAccent, true);
  hud.infoOne = &animatedLabel(box(scene, "TrickText", inGame.transform(), {0.5f, 0}, {0.5f, 0}, {0, 18}, {640, 58}),
                               "", 44, TextAlignment::MiddleCenter, colors::kAccent);
  hud.littleScore = &label(box(scene, "JumpPointsText", inGame.transform(), {0.5f, 0}, {0.5f, 0}, {0, 76}, {400, 40}),
                           "", 30, TextAlignment::MiddleCenter, colors::kText, true);
  hud.scoreMini =
      &animatedLabel(box(scene, "StreakText", inGame.transform(), {0.5f, 0}, {0.5f, 0}, {0, 116}, {520, 36}), "", 26,
                     TextAlignment::MiddleCenter, 0xff8a3d);
  hud.infoBig =
      &animatedLabel(box(scene, "BigMessageText", inGame.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -130}, {900, 90}),
                     "", 72, TextAlignment::MiddleCenter, 0xff5ad2);

  Button& pause = button(scene, "PauseButton", inGame.transform(), {1, 0}, {1, 0}, {-20, 16}, {64, 64}, "II",
                         colors::kButtonAlt, [] {
                           if (XPGameManager* g = game()) g->TogglePause();
                         });
  out.pauseButton = &pause.gameObject().addComponent<UiKitButton>();

  // Desktop: the key hints, rows of locked tricks hidden by the unlock manager.
  GameObject& desktop = box(scene, "DesktopControls", root, {0, 1}, {0, 1}, {20, -16}, {380, 330});
  paint(desktop, colors::kPanel, 0.5f, 14);
  label(box(scene, "ControlsTitle", desktop.transform(), {0, 0}, {0, 0}, {16, 8}, {200, 26}), "CONTROLS", 18,
        TextAlignment::MiddleLeft, colors::kAccent, true);
  GameObject& normal = box(scene, "ModifierOff", desktop.transform(), {1, 0}, {1, 0}, {-14, 8}, {150, 26});
  paint(normal, 0xffffff, 0.12f, 6);
  label(fill(scene, "ModifierOffText", normal.transform()), "MOUSE: OFF", 15, TextAlignment::MiddleCenter,
        colors::kMuted, true);
  GameObject& leftDown = box(scene, "ModifierOn", desktop.transform(), {1, 0}, {1, 0}, {-14, 8}, {150, 26});
  paint(leftDown, 0xffc83d, 0.95f, 6);
  label(fill(scene, "ModifierOnText", leftDown.transform()), "MOUSE: HELD", 15, TextAlignment::MiddleCenter, 0x14202e,
        true);
  leftDown.setActive(false);
  GameObject& stack = box(scene, "ControlRows", desktop.transform(), {0, 0}, {0, 0}, {16, 44}, {360, 260});
  auto& rows = stack.addComponent<VerticalStack>();
  rows.spacing = 30;
  rows.panel = desktop.getComponent<RectTransform>();
  rows.panelTop = 44;
  rows.panelBottom = 10;
  const std::vector<const TrickRow*> tricks = listedTricks();
  std::vector<GameObject*> hints;
  for (const TrickRow* trick : tricks) {
    hints.push_back(&hintRow(scene, stack.transform(), "Hint_" + std::string(trick->identifier), keyHint(*trick),
                             std::string(trick->displayName)));
  }
  hintRow(scene, stack.transform(), "Hint_Pause", "ESC", "Pause");
  auto& mac = desktop.addComponent<MacControlsUI>();
  mac.normal = &normal;
  mac.leftDown = &leftDown;
  mac.pauseButton = out.pauseButton;

  // Touch: the trick buttons, named as the rider reads them.
  GameObject& touch = fill(scene, "TouchControls", root);
  std::vector<GameObject*> buttons;
  for (const TrickRow* trick : tricks) buttons.push_back(&touchButton(scene, touch.transform(), hud, *trick));

  // Just above the controls it speaks of: the key hints, or the left thumb's buttons.
  GameObject& leftInfo = setup.touch
                             ? box(scene, "LeftButtonInfo", root, {0, 1}, {0, 1}, {40, -304}, {420, 30})
                             : box(scene, "LeftButtonInfo", desktop.transform(), {0, 0}, {0, 1}, {4, -6}, {420, 30});
  hud.leftButtonInfo =
      &label(leftInfo, setup.touch ? "Left thumb: grab tricks" : "Hold the left mouse button for grabs", 18,
             TextAlignment::MiddleLeft, colors::kAccent, true);
  leftInfo.setActive(false);

  // Owned grabs also bring up the left-button hint.
  for (std::size_t i = 0; i < tricks.size(); ++i) {
    const TrickRow& trick = *tricks[i];
    if (!setup.unlocks || trick.unlockKey.empty()) continue;
    setup.unlocks->prefs.push_back({std::string(trick.unlockKey), hints[i], buttons[i], false, trick.modifier});
  }
  hud.macButtons = &desktop;
  hud.mobileButtons = &touch;
  desktop.setActive(!setup.touch);
  touch.setActive(setup.touch);

  // The tutorial: the instruction, the verdict and a pulsing ring round the flip control.
  GameObject& tutorial = fill(scene, "Tutorial", root);
  out.tutorial = &tutorial;
  GameObject& infoBox =
      box(scene, "TutorialInfoPanel", tutorial.transform(), {0.5f, 0}, {0.5f, 0}, {0, 160}, {860, 56});
  paint(infoBox, colors::kPanel, 0.7f, 14);
  Text& info =
      label(fill(scene, "TutorialInfo", infoBox.transform()), "", 26, TextAlignment::MiddleCenter, colors::kText, true);
  Text& verdict = label(box(scene, "TutorialVerdict", tutorial.transform(), {0.5f, 0}, {0.5f, 0}, {0, 222}, {400, 50}),
                        "", 40, TextAlignment::MiddleCenter, 0x7dff8a, true);
  // The highlight sits on the flip control itself (the key hint, or the touch button), so it is
  // wherever that control is laid out; the tutorial shows it while it runs.
  const auto flip = std::find_if(tricks.begin(), tricks.end(),
                                 [](const TrickRow* trick) { return trick->id == Trick::ROTATE_VERTICAL; });
  const std::size_t flipIndex = flip == tricks.end() ? 0 : std::size_t(flip - tricks.begin());
  GameObject& flipControl = setup.touch ? *buttons.at(flipIndex) : *hints.at(flipIndex);
  const Vec2 flipSize = flipControl.getComponent<RectTransform>()->sizeDelta;
  GameObject& ring = box(scene, "TutorialHighlight", flipControl.transform(), {0.5f, 0.5f}, {0.5f, 0.5f},
                         setup.touch ? Vec2(0) : Vec2(-105, 0), setup.touch ? flipSize + Vec2(36) : Vec2(160, 30));
  paint(ring, 0xffc83d, 0.4f, setup.touch ? flipSize.x / 2 + 18 : 8).raycastTarget = false;
  auto& pulse = ring.addComponent<TweenAnimation>();
  pulse.kind = TweenAnimationKind::Scale;
  pulse.endValue = Vec3(1.18f, 1.18f, 1);
  pulse.duration = 0.5f;
  pulse.loops = -1;
  pulse.loopType = LoopType::Yoyo;
  pulse.autoPlay = false;
  auto& tutorialLogic = tutorial.addComponent<XPTutorial>();
  tutorialLogic.info = &info;
  tutorialLogic.infoToo = &verdict;
  tutorialLogic.button = &ring;
  tutorialLogic.scoot = setup.rider;
  tutorialLogic.tutGoodFeedback = &soundFeedback(verdict.gameObject(), sounds.good);
  tutorialLogic.tutGoodFeedback->add<ScalePunchFeedback>().duration = 0.3f;
  tutorialLogic.tutBadFeedback = &soundFeedback(infoBox, sounds.wrong);
  tutorialLogic.tutBadFeedback->add<ScalePunchFeedback>().duration = 0.3f;
  out.tutorialLogic = &tutorialLogic;
  auto& highlight = tutorial.addComponent<TutorialHighlight>();
  highlight.tutorial = &tutorialLogic;
  highlight.highlight = &ring;
  ring.setActive(false);
  hud.tutorial = &tutorial;

  hud.inGameUi = {&inGame, &desktop, &touch, &tutorial};

  // Game over: rings of light pulsing out behind the results.
  GameObject& effects = fill(scene, "GameOverEffects", root);
  const float ringSizes[] = {1100, 820, 600};
  const float ringAlphas[] = {0.07f, 0.1f, 0.14f};
  for (int i = 0; i < 3; ++i) {
    GameObject& ring = box(scene, "GlowRing" + std::to_string(i), effects.transform(), {0.5f, 0.5f}, {0.5f, 0.5f},
                           {0, 0}, {ringSizes[i], ringSizes[i]});
    paint(ring, colors::kAccent, ringAlphas[i], ringSizes[i] / 2).raycastTarget = false;
    auto& pulse = ring.addComponent<TweenAnimation>();
    pulse.kind = TweenAnimationKind::Scale;
    pulse.endValue = Vec3(1.12f, 1.12f, 1);
    pulse.duration = 0.9f + 0.25f * float(i);
    pulse.loops = -1;
    pulse.loopType = LoopType::Yoyo;
    pulse.ease = Ease::InOutSine;
  }
  effects.setActive(false);
  hud.gameOverEffects = &effects;

  GameObject& win = fill(scene, "WinMenu", root);
  win.addComponent<UiKitElement>("Win", "WinMenu");
  win.addComponent<RestartKey>();
  paint(fill(scene, "WinBackdrop", win.transform()), 0x000000, 0.35f);
  GameObject& panel = box(scene, "WinPanel", win.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {520, 470});
  paint(panel, colors::kPanel, 0.92f, 22);
  label(box(scene, "WinTitle", panel.transform(), {0.5f, 0}, {0.5f, 0}, {0, 22}, {480, 56}), "RUN OVER", 44,
        TextAlignment::MiddleCenter, colors::kAccent, true);
  struct Row {
    const char* name;
    const char* caption;
    Ref<Text>* field;
  };
  const Row resultRows[] = {{"Tricks", "TRICKS", &hud.GameOverTricksText},
                            {"Height", "BEST HEIGHT (M)", &hud.GameOverHeightText},
                            {"Score", "SCORE", &hud.GameOverScoreText},
                            {"Coins", "COINS", &hud.GameOverCoinsText}};
  float y = 96;
  for (const Row& row : resultRows) {
    label(box(scene, std::string("GameOver") + row.name + "Caption", panel.transform(), {0, 0}, {0, 0}, {40, y},
              {260, 44}),
          row.caption, 24, TextAlignment::MiddleLeft, colors::kMuted, true);
    *row.field = &label(
        box(scene, std::string("GameOver") + row.name + "Text", panel.transform(), {1, 0}, {1, 0}, {-40, y}, {200, 44}),
        "-", 32, TextAlignment::MiddleRight, colors::kText, true);
    y += 52;
  }
  button(scene, "RestartButton", panel.transform(), {0.5f, 1}, {1, 1}, {-10, -58}, {210, 64}, "RESTART",
         colors::kButton, [] {
           if (XPGameManager* g = game()) g->restartGame();
         });
  button(scene, "MainMenuButton", panel.transform(), {0.5f, 1}, {0, 1}, {10, -58}, {210, 64}, "MAIN MENU",
         colors::kButtonAlt, [] {
           if (XPGameManager* g = game()) g->MainMenu();
         });
  label(box(scene, "RestartHint", panel.transform(), {0.5f, 1}, {0.5f, 1}, {0, -18}, {480, 30}),
        setup.touch ? "" : "Press R to ride again", 18, TextAlignment::MiddleCenter, colors::kMuted);
  auto& results = panel.addComponent<FeedbackPlayer>();
  auto& punch = results.add<ScalePunchFeedback>();
  punch.punch = Vec3(0.08f);
  punch.duration = 0.35f;
  auto& coinFlash = results.add<ColorFlashFeedback>();
  Text* coins = hud.GameOverCoinsText.get();
  coinFlash.get = [coins] { return coins->color; };
  coinFlash.set = [coins](const Color& c) { coins->color = c; };
  coinFlash.flash = Color::fromRgb(colors::kAccent);
  coinFlash.duration = 0.6f;
  coinFlash.withPrevious = true;
  results.add<SoundFeedback>().clip = sounds.streak;
  hud.GameOverFeedbacks = {&results};
  win.setActive(false);
  out.winMenu = &win;

  GameObject& cue = scene.createObject("GameOverFeedbacks");
  soundFeedback(cue, sounds.gameOver);

  // The pause panel, over everything, listing the keys.
  GameObject& pauseLayer = fill(scene, "PauseLayer", root);
  GameObject& paused = fill(scene, "PausePanel", pauseLayer.transform());
  paint(paused, 0x000000, 0.5f);
  GameObject& card = box(scene, "PauseCard", paused.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {620, 520});
  paint(card, colors::kPanel, 0.95f, 22);
  label(box(scene, "PauseTitle", card.transform(), {0.5f, 0}, {0.5f, 0}, {0, 18}, {560, 56}), "PAUSED", 44,
        TextAlignment::MiddleCenter, colors::kAccent, true);
  // Every trick's keys, the plain ones on the left and the grabs on the right, then the rest.
  const auto keyRow = [&](const std::string& name, Vec2 at, float width, const std::string& keys,
                          const std::string& what) {
    GameObject& row = box(scene, name, card.transform(), {0, 0}, {0, 0}, at, {width, 34});
    GameObject& chip = box(scene, name + "Keys", row.transform(), {0, 0.5f}, {0, 0.5f}, {0, 0}, {124, 30});
    paint(chip, 0xffffff, 0.16f, 6);
    label(fill(scene, name + "KeysText", chip.transform()), keys, 16, TextAlignment::MiddleCenter, colors::kText, true);
    label(box(scene, name + "What", row.transform(), {0, 0.5f}, {0, 0.5f}, {134, 0}, {width - 134, 30}), what, 18,
          TextAlignment::MiddleLeft, colors::kText);
  };
  float columnY[2] = {84, 84};
  for (const TrickRow* trick : tricks) {
    const int column = trick->modifier ? 1 : 0;
    keyRow("PauseKey_" + std::string(trick->identifier), {36.0f + 284.0f * float(column), columnY[column]}, 270,
           keyHint(*trick), std::string(trick->displayName));
    columnY[column] += 40;
  }
  float keyY = std::max(columnY[0], columnY[1]) + 12;
  keyRow("PauseKey_Pause", {36, keyY}, 548, "ESC", "Pause");
  keyRow("PauseKey_Restart", {36, keyY + 40}, 548, "R", "Ride again from the game-over panel");
  // The card ends below the buttons.
  card.getComponent<RectTransform>()->sizeDelta.y = keyY + 80 + 26 + 64 + 26;
  button(scene, "ResumeButton", card.transform(), {0.5f, 1}, {1, 1}, {-10, -26}, {220, 64}, "RESUME", colors::kButton,
         [] {
           if (XPGameManager* g = game()) g->TogglePause();
         });
  button(scene, "PauseMainMenuButton", card.transform(), {0.5f, 1}, {0, 1}, {10, -26}, {220, 64}, "MAIN MENU",
         colors::kButtonAlt, [] {
           if (XPGameManager* g = game()) g->MainMenu();
         });
  pauseLayer.addComponent<PausePanel>().panel = &paused;
  paused.setActive(false);
  return out;
}

}  // namespace hp::content
