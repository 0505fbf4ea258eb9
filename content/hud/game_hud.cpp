#include "content/hud/game_hud.h"

#include "content/hud/boost_bar.h"
#include "content/hud/controls_panel.h"
#include "content/hud/controls_screen.h"
#include "content/hud/game_over_panel.h"
#include "content/hud/pause_panel.h"
#include "content/hud/replay_lines.h"
#include "content/hud/run_lines.h"
#include "content/hud/tutorial_panel.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/feedback/feedback_player.h"
#include "engine/render/post_process.h"
#include "engine/ui/animated_text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_kit.h"
#include "game/gameflow/run_keys.h"
#include "game/gameflow/xp_ui_man.h"

namespace hp::content {

GameHud buildGameHud(Scene& scene, const HudSetup& setup) {
  // Components wake once the whole tree is set up, also when called outside a scene build.
  ConstructionScope scope(scene.world());
  GameHud out;

  // The game over blurs the ride behind the results.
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
  // Pause, ride again and leave from the keyboard, a pad or a phone's back button, on every build.
  canvasObject.addComponent<RunKeys>();
  out.hud = &hud;
  hud._volume = &volume;

  // Built in drawing order: each piece lies over the ones before it.
  const RunLines lines = buildRunLines(scene, root);
  hud.score = lines.score;
  hud.height = lines.height;
  hud.infoOne = lines.trick;
  hud.littleScore = lines.jumpPoints;
  hud.scoreMini = lines.streak;
  hud.infoBig = lines.bigMessage;
  out.pauseButton = lines.pauseButton;

  ControlsSetup controlsSetup;
  controlsSetup.touch = setup.touch;
  controlsSetup.unlocks = setup.unlocks;
  const TrickControls controls = buildTrickControls(scene, root, controlsSetup);
  for (UiKitButton* button : controls.buttons) {
    button->pointerDown.subscribe(&hud, &XPUIMan::ButtonDown);
    button->pointerUp.subscribe(&hud, &XPUIMan::ButtonUp);
  }
  hud.leftButtonInfo = controls.leftButtonInfo;
  hud.macButtons = controls.desktop;
  hud.mobileButtons = controls.touch;

  const TutorialPanel tutorial = buildTutorialPanel(scene, root, *controls.flipControl, setup.touch, setup.rider);
  hud.tutorial = tutorial.panel;
  out.tutorial = tutorial.panel;
  out.tutorialLogic = tutorial.logic;

  // The grab hint sits outside the control panels on touch; it goes with the rest at the end.
  hud.inGameUi = {lines.panel, controls.desktop, controls.touch, tutorial.panel,
                  &controls.leftButtonInfo->gameObject()};
  if (setup.boosts) {
    if (GameObject* bar = buildBoostBar(scene, root, *setup.boosts, setup.touch, setup.boostColours)) {
      hud.inGameUi.push_back(bar);
    }
  }
  buildReplayLines(scene, root, lines.panel->transform(), setup.touch);

  const GameOverPanel gameOver = buildGameOverPanel(scene, root);
  hud.gameOverEffects = gameOver.effects;
  hud.GameOverTricksText = gameOver.tricks;
  hud.GameOverHeightText = gameOver.height;
  hud.GameOverScoreText = gameOver.score;
  hud.GameOverCoinsText = gameOver.coins;
  hud.GameOverFeedbacks = {gameOver.results};
  out.winMenu = gameOver.winMenu;

  buildPausePanel(scene, root);
  buildControlsScreen(scene, root);
  return out;
}

}  // namespace hp::content
