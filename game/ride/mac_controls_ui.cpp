#include "game/ride/mac_controls_ui.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/ui/ui_kit.h"
#include "game/gameflow/xp_game_manager.h"

namespace hp {

void MacControlsUI::update() {
  // Space counts only on the frame it goes down: a tap flashes the indicator for one frame.
  const bool modifier = Input::getMouseButton(0) || Input::getKeyDown(KeyCode::Space);
  if (leftDown) leftDown->setActive(modifier);
  if (normal) normal->setActive(!modifier);

  if (!Input::getKey(KeyCode::Escape)) return;
  // Escape only ever pauses; once paused, holding it on does nothing.
  const XPGameManager* manager = XPGameManager::instance.get();
  if (manager && manager->isPaused) return;
  if (!pauseButton) {
    if (!warnedNoPause_) Debug::warning("MacControlsUI on " + gameObject().name() + " has no pause button");
    warnedNoPause_ = true;
    return;
  }
  pauseButton->simulateClick();
}

}  // namespace hp
