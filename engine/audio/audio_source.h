#pragma once
// Plays a clip from a scene object. Changes to volume, pitch, loop and mute reach the sound
// within the frame. Disabling or destroying the source stops it.
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/component.h"

namespace hp {

class AudioSource : public Component {
 public:
  AudioSource() = default;
  explicit AudioSource(std::shared_ptr<const AudioClip> c) : clip(std::move(c)) {}

  std::shared_ptr<const AudioClip> clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool mute = false;
  bool playOnAwake = false;

  /// From the start of `clip`; without a clip a warning and nothing plays.
  void play();
  /// Stops the clip and any one-shots.
  void stop();
  void pause();
  void unPause();
  /// The clip is playing (not paused, not finished).
  bool isPlaying() const;
  /// Seconds into the clip.
  float time() const;
  /// A fire-and-forget copy of `other` at volume × `volumeScale`, not affecting isPlaying.
  void playOneShot(std::shared_ptr<const AudioClip> other, float volumeScale = 1);

  /// Pushes changed settings to the mixer; the audio manager calls it every frame.
  void sync();

  void onEnable() override;
  void onDisable() override;

 private:
  VoiceSettings settings() const;
  AudioMixer& mixer() const;

  VoiceId voice_ = 0;
  std::vector<VoiceId> oneShots_;
  VoiceSettings pushed_;
};

/// The ears of the scene; the audio manager tracks the enabled ones.
class AudioListener : public Component {
 public:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace hp
