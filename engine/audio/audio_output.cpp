/*
 * Turns elapsed time into a whole number of frames, then either mixes them to measure the peak or
 * only moves the voices on.
 */
#include "engine/audio/audio_output.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_mixer.h"

namespace hp {

void NullAudioOutput::onFrame(AudioMixer& mixer, double unscaledDeltaTime) {
  owed_ += std::max(unscaledDeltaTime, 0.0) * mixer.sampleRate();
  const auto frames = std::size_t(owed_);
  // The fraction carries over: 551.25 owed frames pull 551 and leave 0.25, so timing does not
  // drift.
  owed_ -= double(frames);
  lastPeak_ = 0;
  if (frames == 0) return;
  framesPulled_ += frames;
  if (!mixing_) {
    mixer.advance(frames);
    return;
  }
  scratch_.resize(frames * 2);
  mixer.mix(scratch_.data(), frames);
  for (float s : scratch_) lastPeak_ = std::max(lastPeak_, std::fabs(s));
}

}  // namespace hp
