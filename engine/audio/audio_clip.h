#pragma once
// A sound in memory: interleaved float PCM frames (-1..1) at a sample rate, mono or stereo.
//
// A clip may also be pending: its length is known from the start, its samples arrive later from
// another thread (sounds synthesised in the background at start-up). A pending clip plays as
// silence for as long as it lasts, so voices start, loop and end on time whether or not its
// samples have arrived.
#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace hp {

class AudioClip {
 public:
  AudioClip() = default;
  /// A sample rate of 0 or below, or a channel count other than 1 or 2, is an error line and
  /// gives an empty clip; a sample count that is not whole frames is cut to whole frames.
  AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples);

  /// A clip of `frames` frames whose samples `fill` brings later.
  static std::shared_ptr<AudioClip> pending(std::string name, int sampleRate, int channels, std::size_t frames);
  /// Hands a pending clip its samples, from any thread, once; they are cut or padded with
  /// silence to the clip's length. Ignored (with a warning) on a clip that is not pending.
  void fill(std::vector<float> samples);
  /// False while the clip waits for its samples.
  bool ready() const { return ready_.load(std::memory_order_acquire); }

  const std::string& name() const { return name_; }
  int sampleRate() const { return sampleRate_; }
  int channels() const { return channels_; }
  /// The samples, `frames() * channels()` of them; none while the clip is pending.
  const std::vector<float>& samples() const;
  std::size_t frames() const { return frames_; }
  float length() const { return sampleRate_ > 0 ? float(frames()) / float(sampleRate_) : 0.0f; }
  bool empty() const { return frames() == 0; }

 private:
  std::string name_;
  int sampleRate_ = 44100;
  int channels_ = 1;
  std::size_t frames_ = 0;
  std::vector<float> samples_;
  std::atomic<bool> ready_{true};
};

}  // namespace hp
