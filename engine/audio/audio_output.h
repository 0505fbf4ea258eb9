#pragma once
// Where mixed sound goes. The platform implements one that pulls from the mixer on its audio
// thread; headless runs use the null output, which pulls in step with the frame clock so clips
// still end on time and nothing is heard.
#include <cstddef>
#include <vector>

namespace hp {

class AudioMixer;

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  /// Starts pulling from `mixer` (the output may set the mixer's sample rate first). False
  /// when no device could be opened; the manager then falls back to the null output.
  virtual bool open(AudioMixer& mixer) = 0;
  virtual void close() = 0;
  /// Called once per game frame with the real frame time (pulling outputs do nothing here).
  virtual void onFrame(AudioMixer&, double /*unscaledDeltaTime*/) {}
};

class NullAudioOutput : public AudioOutput {
 public:
  bool open(AudioMixer&) override { return true; }
  void close() override {}
  void onFrame(AudioMixer& mixer, double unscaledDeltaTime) override;

  /// Off: the voices only keep time, nothing is mixed (a game without a sound device, which no
  /// one hears: mixing cost as much as a tenth of a headless frame).
  void setMixing(bool mixing) { mixing_ = mixing; }

  std::size_t framesPulled() const { return framesPulled_; }
  /// Loudest sample of the last pull, for tests that check something was (or was not) heard;
  /// 0 while not mixing.
  float lastPeak() const { return lastPeak_; }

 private:
  std::vector<float> scratch_;
  double owed_ = 0;
  std::size_t framesPulled_ = 0;
  float lastPeak_ = 0;
  bool mixing_ = true;
};

}  // namespace hp
