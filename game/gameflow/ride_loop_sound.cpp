/*
 * Starts or stops the rider's looping sound, doing nothing when the rider or its sound is unset.
 */
#include "game/gameflow/ride_loop_sound.h"

#include "engine/audio/audio_source.h"
#include "game/ride/scooter_controller.h"

namespace hp {

void setRideLoopPlaying(const Ref<ScooterController>& rider, bool playing) {
  if (!rider || !rider->skateLoop) return;
  if (playing) {
    rider->skateLoop->play();
  } else {
    rider->skateLoop->stop();
  }
}

}  // namespace hp
