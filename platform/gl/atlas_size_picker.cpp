/*
 * Counts the consecutive frames each weight and size is asked for, and answers with the cheapest
 * baked size of that weight until the streak is long enough.
 */
#include "platform/gl/atlas_size_picker.h"

namespace hp::platform {

int AtlasSizePicker::pick(bool bold, int size) {
  Use& use = sizes_[{bold, size}];
  if (use.lastFrame + 1 == frame_) {
    ++use.streak;
  } else if (use.lastFrame != frame_) {
    use.streak = 1;
  }
  use.lastFrame = frame_;
  if (use.baked) return size;
  // Shrinking a larger atlas reads better than blowing up a smaller one.
  const auto cost = [size](int s) { return s >= size ? float(s) / float(size) : 1.5f * float(size) / float(s); };
  int best = 0;
  for (const auto& [key, other] : sizes_) {
    if (key.first != bold || !other.baked) continue;
    if (best == 0 || cost(key.second) < cost(best)) best = key.second;
  }
  // With nothing baked in this weight best stays 0, so the first size is baked at once.
  if (best != 0 && use.streak < kSteadyFrames) return best;
  use.baked = true;
  return size;
}

}  // namespace hp::platform
