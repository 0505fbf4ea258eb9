#include "game/ride/mac_controls_ui.h"

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "game/controls/control_settings.h"

namespace hp {

void MacControlsUI::update() {
  const ControlSettings& settings = controls();
  // Space counts only on the frame it goes down: a tap flashes the indicator for one frame.
  const bool modifier = settings.held(RideAction::Grab) || Input::getKeyDown(KeyCode::Space);
  if (leftDown) leftDown->setActive(modifier);
  if (normal) normal->setActive(!modifier);
}

}  // namespace hp
