#pragma once
// Mixes the playing voices into interleaved stereo float frames. The game thread starts and
// changes voices; the platform's audio thread pulls frames with mix(). Every call locks, so
// both sides may call at any time.
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace hp {

using VoiceId = std::uint64_t;

struct VoiceSettings {
  float volume = 1;
  /// Playback rate; 2 plays an octave up in half the time. Kept within 0..4.
  float pitch = 1;
  bool loop = false;
  /// Music and effects are mixed at their own group volumes.
  bool music = false;
};

class AudioMixer {
 public:
  explicit AudioMixer(int sampleRate = 44100) : sampleRate_(sampleRate > 0 ? sampleRate : 44100) {}

  int sampleRate() const { return sampleRate_; }
  void setSampleRate(int rate);

  /// Starts a voice; 0 (and nothing plays) for a missing or empty clip.
  VoiceId play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings);
  void stop(VoiceId id);
  void setPaused(VoiceId id, bool paused);
  void setSettings(VoiceId id, const VoiceSettings& settings);
  /// Started, not stopped, not at its end, and not paused.
  bool isPlaying(VoiceId id) const;
  /// Exists (playing or paused) and has not ended.
  bool exists(VoiceId id) const;
  /// Seconds into the clip; 0 for an unknown voice.
  float position(VoiceId id) const;
  std::size_t voiceCount() const;

  void setMasterVolume(float volume);
  float masterVolume() const;
  void setGroupVolumes(float music, float effects);
  float musicVolume() const;
  float effectsVolume() const;

  /// Holds every voice where it is (silence, nothing advances) until released: the sound of
  /// an app that is suspended.
  void setHeld(bool held);
  bool held() const;

  /// Writes `frames` stereo frames to `out` (2 × frames floats), advancing every voice.
  void mix(float* out, std::size_t frames);
  /// Moves every voice on by `frames` exactly as mix would, without making a sound: for an
  /// output nobody hears.
  void advance(std::size_t frames);

 private:
  /// mix into `out`, or with `out` null only advance.
  void render(float* out, std::size_t frames);
  struct Voice {
    VoiceId id;
    std::shared_ptr<const AudioClip> clip;
    VoiceSettings settings;
    double position = 0;  // in clip frames
    bool paused = false;
  };
  const Voice* find(VoiceId id) const;
  Voice* find(VoiceId id);

  mutable std::mutex mutex_;
  std::vector<Voice> voices_;
  int sampleRate_;
  float master_ = 1;
  float musicVolume_ = 1;
  float effectsVolume_ = 1;
  bool held_ = false;
  VoiceId nextId_ = 1;
};

}  // namespace hp
