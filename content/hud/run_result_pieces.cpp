/*
 * Decides from the game manager's state whether the best-score line shows, and asks for a picture
 * of the results a moment after the panel appears.
 */
#include "content/hud/run_result_pieces.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/frame_capture.h"
#include "game/gameflow/xp_game_manager.h"

namespace hp::content {

void NewBestLine::update() {
  GameObject* shown = line.get();
  if (!shown) return;
  const XPGameManager* game = XPGameManager::instance.get();
  const bool best = game && game->runIsOver() && game->newBestScore;
  if (shown->activeSelf() != best) shown->setActive(best);
}

void KeepRunPicture::onEnable() { startRoutine(keepAfterDelay()); }

Routine KeepRunPicture::keepAfterDelay() {
  // Waits in real time, so a slowed or stopped game clock does not hold the picture back.
  co_await waitRealtime(delay);
  gameObject().world().get<FrameCapture>().keepNextFrame();
}

}  // namespace hp::content
