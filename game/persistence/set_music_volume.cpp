#include "game/persistence/set_music_volume.h"

#include "engine/audio/audio_manager.h"
#include "game/persistence/aaa_settings.h"

namespace hp {

void SetMusicVolume::update() {
  AudioManager& audio = AudioManager::current();
  if (QuorvelStudio::AAASettings::music) {
    audio.resumePlaylists();
  } else {
    audio.pausePlaylists();
  }
}

}  // namespace hp
