/*
 * Adds the replay badge and the ghost's score line, both hidden at first, and the two components
 * that show them. Each component asks the world's replay services every frame, so nothing has to
 * tell the display when a replay or a ghost starts or ends.
 */
#include "content/hud/replay_lines.h"

#include <string>

#include "content/hud/ui_pieces.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/gameflow/number_format.h"
#include "game/replay/replay_director.h"
#include "game/replay/run_replays.h"

namespace hp::content {

using namespace ui;

void ReplayBadge::update() {
  const bool playing = gameObject().world().get<ReplayDirector>().playing();
  if (badge && badge->activeSelf() != playing) badge->setActive(playing);
}

void GhostScoreLine::lateUpdate() {
  const RunReplays& replays = gameObject().world().get<RunReplays>();
  const auto ghost = replays.ghost();
  const std::int64_t frame = replays.runFrame();
  // A negative run frame hides the line even if there is a ghost, so `scoreAt` below is asked only
  // for frames from 0 up.
  const bool shows = ghost && frame >= 0;
  if (line && line->activeSelf() != shows) line->setActive(shows);
  if (!shows || !text) return;
  const int score = ghost->scoreAt(frame);
  // `shown_` starts at -1, so even a first score of 0 is written. After that the text is rebuilt
  // only when the score changes.
  if (score == shown_) return;
  shown_ = score;
  text->setText("GHOST: " + (score > 0 ? NumberFormat::grouped(score) : std::string("0")));
}

ReplayLines buildReplayLines(Scene& scene, Transform& root, Transform& inGame, bool touch) {
  ReplayLines out;
  // Top right, beside the pause button, clear of the trick lines and the tutorial.
  GameObject& badge = box(scene, "ReplayBadge", root, {1, 0}, {1, 0}, {-100, 16}, {260, 64});
  paint(badge, 0xc8323c, 0.85f, 14).raycastTarget = false;
  label(box(scene, "ReplayBadgeTitle", badge.transform(), {0.5f, 0}, {0.5f, 0}, {0, 2}, {240, 36}), "REPLAY", 28,
        TextAlignment::MiddleCenter, colors::kText, true);
  label(box(scene, "ReplayBadgeHint", badge.transform(), {0.5f, 0}, {0.5f, 0}, {0, 36}, {240, 24}),
        touch ? "Tap to skip" : "Any key or click skips", 16, TextAlignment::MiddleCenter, colors::kText);
  badge.setActive(false);
  // Placed on the root because the badge starts inactive and something active has to switch it on.
  root.gameObject().addComponent<ReplayBadge>().badge = &badge;
  out.badge = &badge;

  // The score panel starts at 16 and is 92 high, so it ends at 108; 114 leaves a gap of 6 below
  // it.
  GameObject& ghost = box(scene, "GhostScore", inGame, {0, 0}, {0, 0}, {20, 114}, {330, 40});
  paint(ghost, 0x2a4a6e, 0.6f, 12).raycastTarget = false;
  Text& text = label(box(scene, "GhostScoreText", ghost.transform(), {0, 0}, {0, 0}, {16, 4}, {310, 32}), "GHOST: 0",
                     22, TextAlignment::MiddleLeft, 0xbfe0ff, true);
  ghost.setActive(false);
  auto& line = inGame.gameObject().addComponent<GhostScoreLine>();
  line.line = &ghost;
  line.text = &text;
  out.ghostScore = &ghost;
  out.ghostScoreText = &text;
  return out;
}

}  // namespace hp::content
