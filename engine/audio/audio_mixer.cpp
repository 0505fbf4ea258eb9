/*
 * Keeps a list of voices, each a clip with a fractional read position, and adds them into one
 * stereo buffer at the output's rate. Game calls change voices by id, while mix and advance share
 * one render routine that moves positions and drops finished voices. One mutex guards the list,
 * the volumes and the held flag. Ids are handed out in increasing order from 1, so 0 can mean no
 * voice and a stale id simply finds nothing.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace hp {

namespace {
// Non-finite values are replaced first, because clamp passes NaN through and it would spoil the
// position or the whole mix. A pitch of 0 is allowed: the voice stays on one frame and does not
// end by itself.
VoiceSettings sanitized(VoiceSettings s) {
  s.volume = std::isfinite(s.volume) ? std::clamp(s.volume, 0.0f, 1.0f) : 0.0f;
  s.pitch = std::isfinite(s.pitch) ? std::clamp(s.pitch, 0.0f, 4.0f) : 1.0f;
  return s;
}
float unit(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }
}  // namespace

void AudioMixer::setSampleRate(int rate) {
  std::lock_guard lock(mutex_);
  if (rate > 0) sampleRate_ = rate;
}

VoiceId AudioMixer::play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) {
  if (!clip || clip->empty()) return 0;
  std::lock_guard lock(mutex_);
  const VoiceId id = nextId_++;
  voices_.push_back({id, std::move(clip), sanitized(settings), 0, false});
  return id;
}

// Callers must already hold the mutex, which is not recursive, so this must not lock. The pointer
// is good only until the voice list changes.
const AudioMixer::Voice* AudioMixer::find(VoiceId id) const {
  for (const auto& v : voices_) {
    if (v.id == id) return &v;
  }
  return nullptr;
}

// as_const selects the const overload; without it this would call itself forever.
AudioMixer::Voice* AudioMixer::find(VoiceId id) { return const_cast<Voice*>(std::as_const(*this).find(id)); }

void AudioMixer::stop(VoiceId id) {
  std::lock_guard lock(mutex_);
  std::erase_if(voices_, [id](const Voice& v) { return v.id == id; });
}

void AudioMixer::setPaused(VoiceId id, bool paused) {
  std::lock_guard lock(mutex_);
  if (Voice* v = find(id)) v->paused = paused;
}

void AudioMixer::setSettings(VoiceId id, const VoiceSettings& settings) {
  std::lock_guard lock(mutex_);
  if (Voice* v = find(id)) v->settings = sanitized(settings);
}

bool AudioMixer::isPlaying(VoiceId id) const {
  std::lock_guard lock(mutex_);
  const Voice* v = find(id);
  return v && !v->paused;
}

bool AudioMixer::exists(VoiceId id) const {
  std::lock_guard lock(mutex_);
  return find(id) != nullptr;
}

float AudioMixer::position(VoiceId id) const {
  std::lock_guard lock(mutex_);
  const Voice* v = find(id);
  // Position counts clip frames, so dividing by the clip's own rate gives seconds of clip, not
  // time elapsed: at pitch 2, half a second of playing reads as 1.
  return v ? float(v->position / v->clip->sampleRate()) : 0.0f;
}

std::size_t AudioMixer::voiceCount() const {
  std::lock_guard lock(mutex_);
  return voices_.size();
}

void AudioMixer::setMasterVolume(float volume) {
  std::lock_guard lock(mutex_);
  master_ = unit(volume);
}

float AudioMixer::masterVolume() const {
  std::lock_guard lock(mutex_);
  return master_;
}

void AudioMixer::setGroupVolumes(float music, float effects) {
  std::lock_guard lock(mutex_);
  musicVolume_ = unit(music);
  effectsVolume_ = unit(effects);
}

float AudioMixer::musicVolume() const {
  std::lock_guard lock(mutex_);
  return musicVolume_;
}

float AudioMixer::effectsVolume() const {
  std::lock_guard lock(mutex_);
  return effectsVolume_;
}

void AudioMixer::setHeld(bool held) {
  std::lock_guard lock(mutex_);
  held_ = held;
}

bool AudioMixer::held() const {
  std::lock_guard lock(mutex_);
  return held_;
}

void AudioMixer::mix(float* out, std::size_t frames) {
  // Cleared outside render because render adds to the buffer and returns early when held, which
  // must leave silence.
  std::fill(out, out + frames * 2, 0.0f);
  render(out, frames);
}

void AudioMixer::advance(std::size_t frames) { render(nullptr, frames); }

void AudioMixer::render(float* out, std::size_t frames) {
  std::lock_guard lock(mutex_);
  if (held_) return;
  for (auto& v : voices_) {
    if (v.paused) continue;
    const AudioClip& clip = *v.clip;
    const auto clipFrames = double(clip.frames());
    // Clip frames moved per output frame. A 22050 Hz clip at pitch 1 into a 44100 Hz output steps
    // 0.5, so each clip frame spans two output frames.
    const double step = double(v.settings.pitch) * clip.sampleRate() / sampleRate_;
    const float gain = v.settings.volume * (v.settings.music ? musicVolume_ : effectsVolume_) * master_;
    const int channels = clip.channels();
    // Must come before samples() is read, since a pending clip has none to index.
    if (!clip.ready()) {
      // Silence that keeps time, as long as the clip would have played.
      v.position += step * double(frames);
      if (v.settings.loop && clipFrames > 0) v.position = std::fmod(v.position, clipFrames);
      continue;
    }
    if (!out) {
      // Keeping time only: the same steps one by one (so the position comes out exactly as a
      // mix would leave it), in a register, nothing read or written.
      double position = v.position;
      for (std::size_t f = 0; f < frames; ++f) {
        if (position >= clipFrames) {
          if (!v.settings.loop) break;
          position = std::fmod(position, clipFrames);
        }
        position += step;
      }
      v.position = position;
      continue;
    }
    const float* data = clip.samples().data();
    for (std::size_t f = 0; f < frames; ++f) {
      // Checked before each read so the index stays inside the clip. fmod keeps the overshoot, so
      // the loop has no timing slip: position 100.5 in a 100-frame clip becomes 0.5, and a step
      // longer than the clip also lands inside.
      if (v.position >= clipFrames) {
        if (!v.settings.loop) break;
        v.position = std::fmod(v.position, clipFrames);
      }
      // Linear interpolation between neighbouring frames; the last frame wraps when looping.
      const auto i0 = std::size_t(v.position);
      std::size_t i1 = i0 + 1;
      if (i1 >= clip.frames()) i1 = v.settings.loop ? 0 : i0;
      // Weight of the later frame: at position 2.25, frame 2 counts 0.75 and frame 3 counts 0.25.
      // At the end of a non-looping clip both indices are the last frame, so it is held.
      const float w = float(v.position - double(i0));
      for (int c = 0; c < 2; ++c) {
        // A mono clip feeds its single channel to both sides.
        const int src = channels == 2 ? c : 0;
        const float s = data[i0 * std::size_t(channels) + std::size_t(src)] * (1 - w) +
                        data[i1 * std::size_t(channels) + std::size_t(src)] * w;
        out[f * 2 + std::size_t(c)] += s * gain;
      }
      v.position += step;
    }
  }
  // Looping voices may sit at or past the end here and wrap on the next render. Removing the
  // others is what makes exists() false, which playlists wait for.
  std::erase_if(voices_, [](const Voice& v) { return !v.settings.loop && v.position >= double(v.clip->frames()); });
  if (!out) return;
  // Clamped only after all voices are summed, so loud voices of opposite sign can still cancel.
  for (std::size_t i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace hp
