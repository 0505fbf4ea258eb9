#include "engine/audio/audio_clip.h"

#include "engine/core/debug.h"

namespace hp {

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples)
    : name_(std::move(name)) {
  if (sampleRate <= 0 || (channels != 1 && channels != 2)) {
    Debug::error("Audio clip " + name_ + ": " + std::to_string(sampleRate) + " Hz with " + std::to_string(channels) +
                 " channels is not playable; the clip is empty");
    return;
  }
  sampleRate_ = sampleRate;
  channels_ = channels;
  samples_ = std::move(samples);
  samples_.resize(samples_.size() - samples_.size() % std::size_t(channels_));
}

}  // namespace hp
