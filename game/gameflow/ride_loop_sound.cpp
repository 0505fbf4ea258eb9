#include "game/gameflow/ride_loop_sound.h"

#if __has_include("game/ride/scooter_controller.h")
#include "engine/audio/audio_source.h"
#include "game/ride/scooter_controller.h"
#define HP_HAS_SCOOTER_CONTROLLER 1
#endif

namespace hp {

void setRideLoopPlaying([[maybe_unused]] const Ref<ScooterController>& rider, [[maybe_unused]] bool playing) {
#ifdef HP_HAS_SCOOTER_CONTROLLER
  if (!rider || !rider->skateLoop) return;
  if (playing) {
    rider->skateLoop->play();
  } else {
    rider->skateLoop->stop();
  }
#endif
}

}  // namespace hp
