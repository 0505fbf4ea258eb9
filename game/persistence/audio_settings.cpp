/*
 * Volumes are checked in both directions: setters clamp what they store, and getters check what
 * the store returns, so the mixer is handed values from 0 to 1 only. A setter writes to the typed
 * store first and then calls apply(), which reads every volume back; in the other order the mix
 * would get the old value.
 */
#include "game/persistence/audio_settings.h"

#include <cmath>
#include <set>
#include <string>

#include "engine/audio/audio_manager.h"
#include "engine/core/debug.h"
#include "game/persistence/aaa_settings.h"
#include "game/persistence/configuration_director.h"

namespace hp {

namespace {

using Audio = ConfigurationDirector::Audio;

// A stored 1.7 plays at 1 and -0.2 at 0, while a NaN or an infinity takes the fallback. The stored
// value itself is left as it is.
float sane(float stored, float fallback, const char* what) {
  if (std::isfinite(stored) && stored >= 0.0f && stored <= 1.0f) return stored;
  const float kept = std::isfinite(stored) ? std::fmin(1.0f, std::fmax(0.0f, stored)) : fallback;
  // apply() can run every frame, so this process-wide set lets only the first bad reading of each
  // name reach the log.
  static std::set<std::string> warned;
  if (warned.insert(what).second) {
    Debug::warning(std::string("The stored ") + what + " volume " + std::to_string(stored) +
                   " is not between 0 and 1; playing at " + std::to_string(kept));
  }
  return kept;
}

// Anything not finite, negative infinity included, becomes full volume.
float clamped(float volume) { return std::isfinite(volume) ? std::fmin(1.0f, std::fmax(0.0f, volume)) : 1.0f; }

}  // namespace

float AudioSettings::masterVolume() { return sane(Audio::MasterVolume(), Audio::DefaultMasterVolume(), "master"); }
float AudioSettings::musicVolume() { return sane(Audio::MusicVolume(), Audio::DefaultMusicVolume(), "music"); }
float AudioSettings::effectsVolume() { return sane(Audio::SFXVolume(), Audio::DefaultSFXVolume(), "effects"); }

void AudioSettings::setMasterVolume(float volume) {
  Audio::SetMasterVolume(clamped(volume));
  apply();
}

void AudioSettings::setMusicVolume(float volume) {
  Audio::SetMusicVolume(clamped(volume));
  apply();
}

void AudioSettings::setEffectsVolume(float volume) {
  Audio::SetSFXVolume(clamped(volume));
  apply();
}

float AudioSettings::mixedEffectsVolume() { return QuorvelStudio::AAASettings::sound ? effectsVolume() : 0.0f; }

void AudioSettings::apply() {
  AudioManager& audio = AudioManager::current();
  audio.setMasterVolume(masterVolume());
  audio.setGroupVolumes(musicVolume(), mixedEffectsVolume());
  if (QuorvelStudio::AAASettings::music) {
    audio.resumePlaylists();
  } else {
    audio.pausePlaylists();
  }
}

}  // namespace hp
