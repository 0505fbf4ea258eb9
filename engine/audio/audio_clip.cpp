/*
 * Holds interleaved samples that are either given at construction or delivered later, from pending
 * to fill. The ready flag guards the samples in between, while the frame count is known from the
 * start.
 */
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
  // Cuts off an incomplete last frame: 5 stereo samples become 4, which is 2 frames.
  samples_.resize(samples_.size() - samples_.size() % std::size_t(channels_));
  frames_ = samples_.size() / std::size_t(channels_);
}

std::shared_ptr<AudioClip> AudioClip::pending(std::string name, int sampleRate, int channels, std::size_t frames) {
  auto clip = std::make_shared<AudioClip>(std::move(name), sampleRate, channels, std::vector<float>{});
  if (clip->sampleRate_ != sampleRate || clip->channels_ != channels) return clip;  // refused above: stays empty
  clip->frames_ = frames;
  clip->ready_.store(false, std::memory_order_release);
  return clip;
}

void AudioClip::fill(std::vector<float> samples) {
  if (ready()) {
    Debug::warning("Audio clip " + name_ + " already has its samples; new ones are ignored");
    return;
  }
  // Pads with silence or cuts to the promised length, so frames_ stays true.
  samples.resize(frames_ * std::size_t(channels_), 0.0f);
  samples_ = std::move(samples);
  // Set last, with release order, so the samples are in place before the flag shows them.
  ready_.store(true, std::memory_order_release);
}

const std::vector<float>& AudioClip::samples() const {
  static const std::vector<float> kNone;
  return ready() ? samples_ : kNone;
}

}  // namespace hp
