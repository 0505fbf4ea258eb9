#pragma once
// The sound card: an SDL2 audio device whose callback pulls stereo frames from the mixer on
// SDL's audio thread. Opening fails (and the game stays silent on the null output) when the
// machine has no audio device.
#include <cstdint>

#include "engine/audio/audio_output.h"

namespace hp::platform {

class SdlAudioOutput : public AudioOutput {
 public:
  ~SdlAudioOutput() override;
  bool open(AudioMixer& mixer) override;
  void close() override;

  bool isOpen() const { return device_ != 0; }
  int sampleRate() const { return sampleRate_; }

 private:
  static void pull(void* self, std::uint8_t* stream, int length);

  AudioMixer* mixer_ = nullptr;
  std::uint32_t device_ = 0;
  int sampleRate_ = 0;
  bool initialisedSubsystem_ = false;
};

}  // namespace hp::platform
