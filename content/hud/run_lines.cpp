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
  paint(scorePanel, colors::kPanel, 0.7f, 14);
  out.score = &animatedLabel(box(scene, "ScoreText", scorePanel.transform(), {0, 0}, {0, 0}, {16, 6}, {310, 48}),
                             "SCORE: ", 34, TextAlignment::MiddleLeft);
  out.height = &label(box(scene, "HeightText", scorePanel.transform(), {0, 0}, {0, 0}, {16, 54}, {310, 30}),
                      "HEIGHT : 0m", 22, TextAlignment::MiddleLeft, colors::kAccent, true);
  // The lines that come and go over the ride each sit on a backing of their own, so they read
  // over yellow buildings, snow and fire alike.
  const auto backed = [&](const std::string& name, Vec2 anchor, Vec2 position, Vec2 size) -> GameObject& {
    return backedBox(scene, name, inGame.transform(), anchor, {0.5f, anchor.y}, position, size);
  };
  GameObject& trick = backed("TrickText", {0.5f, 0}, {0, 18}, {640, 58});
  out.trick = &animatedLabel(trick, "", 44, TextAlignment::MiddleCenter, colors::kAccent);
  backText(trick, *out.trick);
  GameObject& points = backed("JumpPointsText", {0.5f, 0}, {0, 80}, {400, 40});
  out.jumpPoints = &label(points, "", 30, TextAlignment::MiddleCenter, colors::kText, true);
  backText(points, *out.jumpPoints);
  GameObject& streak = backed("StreakText", {0.5f, 0}, {0, 124}, {520, 36});
  out.streak = &animatedLabel(streak, "", 26, TextAlignment::MiddleCenter, 0xff8a3d);
  backText(streak, *out.streak);
  GameObject& big = backed("BigMessageText", {0.5f, 0.5f}, {0, -130}, {900, 90});
  out.bigMessage = &animatedLabel(big, "", 72, TextAlignment::MiddleCenter, 0xff5ad2);
  backText(big, *out.bigMessage);

  Button& pause = button(scene, "PauseButton", inGame.transform(), {1, 0}, {1, 0}, {-20, 16}, {64, 64}, "II",
                         colors::kButtonAlt, [] {
                           if (XPGameManager* game = XPGameManager::instance.get()) game->TogglePause();
                         });
  // The pause key (Escape, a pad's start) is its way in from keys and pads; focusing it mid-run
  // would let the pad's press button pause the ride.
  pause.navigable = false;
  out.pauseButton = &pause.gameObject().addComponent<UiKitButton>();
  return out;
}

}  // namespace hp::content
