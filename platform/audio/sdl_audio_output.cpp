/*
 * Runs one SDL playback device between open and close. open hands SDL the object itself as user
 * data, and pull uses that on the audio thread to reach the mixer and fill each buffer. close
 * undoes whichever steps open completed, so the failure path and the destructor both rely on it,
 * and calling it twice is harmless.
 */
#include "platform/audio/sdl_audio_output.h"

#include <SDL.h>

#include "engine/audio/audio_mixer.h"
#include "engine/core/debug.h"

namespace hp::platform {

SdlAudioOutput::~SdlAudioOutput() { close(); }

bool SdlAudioOutput::open(AudioMixer& mixer) {
  if (device_) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Debug::log(std::string("No audio: ") + SDL_GetError());
    return false;
  }
  initialisedSubsystem_ = true;
  SDL_AudioSpec want{};
  want.freq = 44100;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  // About 12 ms at 44.1 kHz: short enough that a trick's sound lands on its frame.
  want.samples = 512;
  want.callback = &SdlAudioOutput::pull;
  want.userdata = this;
  SDL_AudioSpec got{};
  // Set before the device exists, because the callback reads it from another thread.
  mixer_ = &mixer;
  // Only the frequency may differ from the request; SDL converts the rest, so pull can count on
  // stereo floats.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &got, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (!device_) {
    Debug::log(std::string("No audio device; the game plays silently (") + SDL_GetError() + ")");
    mixer_ = nullptr;
    close();
    return false;
  }
  sampleRate_ = got.freq;
  // The device starts paused, so the mixer knows the real rate before it is first pulled.
  mixer.setSampleRate(got.freq);
  SDL_PauseAudioDevice(device_, 0);
  Debug::log("Audio device opened at " + std::to_string(got.freq) + " Hz");
  return true;
}

void SdlAudioOutput::close() {
  if (device_) {
    // Closing waits for a running callback, so the mixer is never touched afterwards.
    SDL_CloseAudioDevice(device_);
    device_ = 0;
  }
  mixer_ = nullptr;
  if (initialisedSubsystem_) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    initialisedSubsystem_ = false;
  }
}

void SdlAudioOutput::pull(void* self, std::uint8_t* stream, int length) {
  auto* output = static_cast<SdlAudioOutput*>(self);
  const auto frames = std::size_t(length) / (2 * sizeof(float));
  if (!output->mixer_) {
    SDL_memset(stream, 0, std::size_t(length));
    return;
  }
  output->mixer_->mix(reinterpret_cast<float*>(stream), frames);
}

}  // namespace hp::platform
