/*
 * Ties a scene object's public fields to one main voice in the world's mixer, plus any number of
 * one-shot voices. Playing stores the settings it sent, and the per-frame sync compares the fields
 * with that copy to pass on changes. Voice ids are kept after a sound ends, which is harmless
 * because the mixer ignores ids it no longer has.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_manager.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace hp {

AudioMixer& AudioSource::mixer() const { return gameObject().world().get<AudioManager>().mixer(); }

// Mute is volume 0 rather than a pause, so the clip keeps its time and can be unmuted mid-way.
VoiceSettings AudioSource::settings() const { return {mute ? 0.0f : volume, pitch, loop, false}; }

void AudioSource::play() {
  AudioMixer& m = mixer();
  if (voice_) m.stop(voice_);
  voice_ = 0;
  if (!clip || clip->empty()) {
    Debug::warning("AudioSource on " + gameObject().name() + " has no clip to play");
    return;
  }
  pushed_ = settings();
  voice_ = m.play(clip, pushed_);
}

void AudioSource::stop() {
  AudioMixer& m = mixer();
  if (voice_) m.stop(voice_);
  voice_ = 0;
  for (VoiceId id : oneShots_) m.stop(id);
  oneShots_.clear();
}

void AudioSource::pause() {
  // One-shots are not paused; only the main voice is.
  if (voice_) mixer().setPaused(voice_, true);
}

void AudioSource::unPause() {
  if (voice_) mixer().setPaused(voice_, false);
}

bool AudioSource::isPlaying() const { return voice_ && mixer().isPlaying(voice_); }

float AudioSource::time() const { return voice_ ? mixer().position(voice_) : 0.0f; }

void AudioSource::playOneShot(std::shared_ptr<const AudioClip> other, float volumeScale) {
  if (!other || other->empty()) {
    Debug::warning("AudioSource on " + gameObject().name() + ": one-shot without a clip ignored");
    return;
  }
  AudioMixer& m = mixer();
  // Ids of finished one-shots are dropped here, so the list does not grow with every shot fired.
  // One-shots keep the volume and pitch they started with, as sync does not touch them.
  std::erase_if(oneShots_, [&m](VoiceId id) { return !m.exists(id); });
  if (VoiceId id = m.play(std::move(other), {mute ? 0.0f : volume * volumeScale, pitch, false, false})) {
    oneShots_.push_back(id);
  }
}

void AudioSource::sync() {
  if (!voice_) return;
  const VoiceSettings now = settings();
  // Skips the mixer's lock when nothing changed. The music flag is not compared because settings()
  // gives it one fixed value.
  if (now.volume == pushed_.volume && now.pitch == pushed_.pitch && now.loop == pushed_.loop) return;
  pushed_ = now;
  mixer().setSettings(voice_, now);
}

void AudioSource::onEnable() {
  gameObject().world().get<AudioManager>().add(*this);
  if (playOnAwake && clip) play();
}

void AudioSource::onDisable() {
  // Stopping first silences one-shots too; they would otherwise play on after the source is
  // disabled.
  stop();
  gameObject().world().get<AudioManager>().remove(*this);
}

void AudioListener::onEnable() { gameObject().world().get<AudioManager>().add(*this); }
void AudioListener::onDisable() { gameObject().world().get<AudioManager>().remove(*this); }

}  // namespace hp
