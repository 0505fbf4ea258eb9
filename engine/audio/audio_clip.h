#pragma once
// A sound in memory: interleaved float PCM frames (-1..1) at a sample rate, mono or stereo.
#include <string>
#include <vector>

namespace hp {

class AudioClip {
 public:
  AudioClip() = default;
  /// A sample rate of 0 or below, or a channel count other than 1 or 2, is an error line and
  /// gives an empty clip; a sample count that is not whole frames is cut to whole frames.
  AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples);

  const std::string& name() const { return name_; }
  int sampleRate() const { return sampleRate_; }
  int channels() const { return channels_; }
  const std::vector<float>& samples() const { return samples_; }
  std::size_t frames() const { return channels_ > 0 ? samples_.size() / std::size_t(channels_) : 0; }
  float length() const { return sampleRate_ > 0 ? float(frames()) / float(sampleRate_) : 0.0f; }
  bool empty() const { return frames() == 0; }

 private:
  std::string name_;
  int sampleRate_ = 44100;
  int channels_ = 1;
  std::vector<float> samples_;
};

}  // namespace hp
