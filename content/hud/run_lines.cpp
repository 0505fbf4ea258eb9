#include "content/hud/run_lines.h"

#include "content/hud/ui_pieces.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/animated_text.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_kit.h"
#include "game/gameflow/xp_game_manager.h"

namespace hp::content {

using namespace ui;

RunLines buildRunLines(Scene& scene, Transform& root) {
  RunLines out;
  GameObject& inGame = fill(scene, "InGameUI", root);
  out.panel = &inGame;
  GameObject& scorePanel = box(scene, "ScorePanel", inGame.transform(), {0, 0}, {0, 0}, {20, 16}, {330, 92});
  paint(scorePanel, colors::kPanel, 0.55f, 14);
  out.score = &animatedLabel(box(scene, "ScoreText", scorePanel.transform(), {0, 0}, {0, 0}, {16, 6}, {310, 48}),
                             "SCORE: ", 34, TextAlignment::MiddleLeft);
  out.height = &label(box(scene, "HeightText", scorePanel.transform(), {0, 0}, {0, 0}, {16, 54}, {310, 30}),
                      "HEIGHT : 0m", 22, TextAlignment::MiddleLeft, colors::kAccent, true);
  out.trick = &animatedLabel(box(scene, "TrickText", inGame.transform(), {0.5f, 0}, {0.5f, 0}, {0, 18}, {640, 58}), "",
                             44, TextAlignment::MiddleCenter, colors::kAccent);
  out.jumpPoints = &label(box(scene, "JumpPointsText", inGame.transform(), {0.5f, 0}, {0.5f, 0}, {0, 76}, {400, 40}),
                          "", 30, TextAlignment::MiddleCenter, colors::kText, true);
  out.streak = &animatedLabel(box(scene, "StreakText", inGame.transform(), {0.5f, 0}, {0.5f, 0}, {0, 116}, {520, 36}),
                              "", 26, TextAlignment::MiddleCenter, 0xff8a3d);
  out.bigMessage =
      &animatedLabel(box(scene, "BigMessageText", inGame.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -130}, {900, 90}),
                     "", 72, TextAlignment::MiddleCenter, 0xff5ad2);

  Button& pause = button(scene, "PauseButton", inGame.transform(), {1, 0}, {1, 0}, {-20, 16}, {64, 64}, "II",
                         colors::kButtonAlt, [] {
                           if (XPGameManager* game = XPGameManager::instance.get()) game->TogglePause();
                         });
  out.pauseButton = &pause.gameObject().addComponent<UiKitButton>();
  return out;
}

}  // namespace hp::content
