/*
 * On activation finds the track motor and loads this place's data into it; without a motor it logs
 * an error and hands nothing over.
 */
#include "game/track/look_up_table.h"

#include "engine/core/debug.h"
#include "engine/core/world.h"
#include "game/track/skater_motor.h"

namespace hp {

void LookUpTable::onEnable() {
  Debug::log("Lookkup table starting");
  GameObject* player = World::current().findObject("Player");
  SkaterMotor* motor = player ? player->getComponent<SkaterMotor>() : nullptr;
  if (!motor) {
    Debug::error("XPError: no SkaterMotor on a \"Player\" object for the place " + gameObject().name());
    return;
  }
  if (!spline) Debug::error("XPError: Missing spline on lookuptable GO");
  motor->setSpline(spline.get());
  motor->heightTable = heightTableOne;
  // Shows the first row's height, so the table has to be assigned before this call.
  motor->SetStartHeight();
}

}  // namespace hp
