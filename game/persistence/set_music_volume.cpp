/*
 * Each update hands the current sound settings to the mixer through AudioSettings::apply().
 */
#include "game/persistence/set_music_volume.h"

#include "game/persistence/audio_settings.h"

namespace hp {

void SetMusicVolume::update() { AudioSettings::apply(); }

}  // namespace hp
