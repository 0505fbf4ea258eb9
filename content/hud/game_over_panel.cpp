/*
 * Builds the game-over screen, with the rings and the panel switched off, and returns pointers to
 * the parts that change later. The rings are built first and lie behind the panel. Small
 * components keep the panel current by reading the game manager: `ReplayPanelState` the title and
 * replay button, `NewBestLine` the best-score line. The buttons call straight into the manager,
 * while the result texts and the feedback player are left for the caller to fill and play.
 */
#include "content/hud/game_over_panel.h"

#include <string>

#include "content/hud/binding_hint.h"
#include "content/hud/hud_behaviours.h"
#include "content/hud/run_result_pieces.h"
#include "content/hud/ui_pieces.h"
#include "content/sounds/game_sounds.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/feedback/feedback_player.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_kit.h"
#include "game/gameflow/control_scheme.h"
#include "game/gameflow/xp_game_manager.h"

namespace hp::content {

namespace {

using namespace ui;

// Fetched at each press or hint instead of being kept, so the panel can be built before a manager
// exists. It may be null, so callers test it first.
XPGameManager* game() { return XPGameManager::instance.get(); }

GameObject& glowRings(Scene& scene, Transform& root) {
  GameObject& effects = fill(scene, "GameOverEffects", root);
  const float ringSizes[] = {1100, 820, 600};
  const float ringAlphas[] = {0.07f, 0.1f, 0.14f};
  for (int i = 0; i < 3; ++i) {
    GameObject& ring = box(scene, "GlowRing" + std::to_string(i), effects.transform(), {0.5f, 0.5f}, {0.5f, 0.5f},
                           {0, 0}, {ringSizes[i], ringSizes[i]});
    // A corner radius of half the side turns the square box into a circle: 1100 gives 550. With
    // `raycastTarget` off, the rings take no clicks.
    paint(ring, colors::kAccent, ringAlphas[i], ringSizes[i] / 2).raycastTarget = false;
    // The rings get 0.9, 1.15 and 1.4 here, so they do not pulse in step.
    loopingPulse(ring, Vec3(1.12f, 1.12f, 1), 0.9f + 0.25f * float(i), Ease::InOutSine);
  }
  effects.setActive(false);
  return effects;
}

}  // namespace

GameOverPanel buildGameOverPanel(Scene& scene, Transform& root) {
  const GameSounds& sounds = gameSounds(scene.world());
  GameOverPanel out;
  out.effects = &glowRings(scene, root);

  GameObject& win = fill(scene, "WinMenu", root);
  out.winMenu = &win;
  win.addComponent<UiKitElement>("Win", "WinMenu");
  paint(fill(scene, "WinBackdrop", win.transform()), 0x000000, 0.35f);
  GameObject& panel = box(scene, "WinPanel", win.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {520, 540});
  paint(panel, colors::kPanel, 0.92f, 22);
  Text& title = label(box(scene, "WinTitle", panel.transform(), {0.5f, 0}, {0.5f, 0}, {0, 22}, {480, 56}), "RUN OVER",
                      44, TextAlignment::MiddleCenter, colors::kAccent, true);
  struct Row {
    const char* name;
    const char* caption;
    Text** field;
  };
  // The run counts its landings (every touchdown, with or without a trick), so the row says so.
  const Row resultRows[] = {{"Tricks", "LANDINGS", &out.tricks},
                            {"Height", "BEST HEIGHT (M)", &out.height},
                            {"Score", "SCORE", &out.score},
                            {"Coins", "COINS", &out.coins}};
  // The rows start at 96, 148, 200 and 252, which leaves `y` at 304 and the best-score line at 306
  // to 342. The replay button hangs from the bottom of the 540-high panel and covers 350 to 406,
  // so a fifth row would push the line into it unless the panel grows.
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
  // Under the results, when the run beat the board.
  GameObject& best = box(scene, "NewBestText", panel.transform(), {0.5f, 0}, {0.5f, 0}, {0, y + 2}, {440, 36});
  label(best, "NEW BEST SCORE!", 28, TextAlignment::MiddleCenter, colors::kAccent, true);
  best.setActive(false);
  // Sits on the panel, not on the line it toggles, so that hiding the line does not switch the
  // component off too.
  panel.addComponent<NewBestLine>().line = &best;
  win.addComponent<KeepRunPicture>();
  // Keys and pads start on riding again.
  button(scene, "RestartButton", panel.transform(), {0.5f, 1}, {1, 1}, {-10, -58}, {210, 64}, "RESTART",
         colors::kButton,
         [] {
           if (XPGameManager* g = game()) g->restartGame();
         })
      .focusFirst = true;
  button(scene, "MainMenuButton", panel.transform(), {0.5f, 1}, {0, 1}, {10, -58}, {210, 64}, "MAIN MENU",
         colors::kButtonAlt, [] {
           if (XPGameManager* g = game()) g->MainMenu();
         });
  Text& hint = label(box(scene, "RestartHint", panel.transform(), {0.5f, 1}, {0.5f, 1}, {0, -18}, {480, 30}), "", 18,
                     TextAlignment::MiddleCenter, colors::kMuted);
  bindHint(hint, [] {
    if (currentControlScheme() == ControlScheme::Touch) return std::string();  // the panel's buttons say it
    const XPGameManager* g = game();
    // Uses the same test as the replay button, so key and button are offered together. The spaces
    // belong to this piece, so leaving it out leaves no double gap.
    const std::string replay =
        g && g->canWatchReplay() ? actionHint(RideAction::WatchReplay) + ": replay    " : std::string();
    return actionHint(RideAction::Restart) + ": ride again    " + replay + actionHint(RideAction::MainMenu) +
           ": main menu";
  });
  Button& watch = button(scene, "WatchReplayButton", panel.transform(), {0.5f, 1}, {0.5f, 1}, {0, -134}, {430, 56},
                         "WATCH REPLAY", 0x8a3fd1, [] {
                           if (XPGameManager* g = game()) g->WatchReplay();
                         });
  auto& state = win.addComponent<ReplayPanelState>();
  state.title = &title;
  state.watchButton = &watch.gameObject();

  // The results come in with a punch, the coins flash and the streak chime plays.
  auto& results = panel.addComponent<FeedbackPlayer>();
  auto& punch = results.add<ScalePunchFeedback>();
  punch.punch = Vec3(0.08f);
  punch.duration = 0.35f;
  auto& coinFlash = results.add<ColorFlashFeedback>();
  // Copied to a local because the lambdas outlive `out`, and capturing that by reference would
  // dangle after the return. It must come after the row loop, which sets `out.coins`.
  Text* coins = out.coins;
  coinFlash.get = [coins] { return coins->color; };
  coinFlash.set = [coins](const Color& c) { coins->color = c; };
  coinFlash.flash = Color::fromRgb(colors::kAccent);
  coinFlash.duration = 0.6f;
  coinFlash.withPrevious = true;
  results.add<SoundFeedback>().clip = sounds.streak;
  out.results = &results;
  win.setActive(false);

  // Created outside `win`, so hiding the panel does not switch the sound's object off.
  GameObject& cue = scene.createObject("GameOverFeedbacks");
  soundFeedback(cue, sounds.gameOver);
  return out;
}

}  // namespace hp::content
