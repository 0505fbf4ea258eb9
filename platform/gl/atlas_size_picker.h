#pragma once
// Which baked glyph atlas draws text of a given pixel size. Baking an atlas takes milliseconds,
// and text that grows or shrinks in an animation passes through a new size nearly every frame.
// A size is baked once it has been asked for a few frames running; until then the closest size
// already baked is drawn scaled, which a moving text hides.
#include <cstdint>
#include <map>
#include <utility>

namespace hp::platform {

class AtlasSizePicker {
 public:
  /// Frames running a size must be asked for before it gets its own atlas.
  static constexpr int kSteadyFrames = 3;

  /// Starts the next frame.
  void nextFrame() { ++frame_; }
  /// The whole pixel size whose atlas to draw `size` with; a size returned equal to `size` is
  /// from then on counted as baked.
  int pick(bool bold, int size);

 private:
  struct Use {
    std::uint64_t lastFrame = 0;
    int streak = 0;
    bool baked = false;
  };
  std::map<std::pair<bool, int>, Use> sizes_;
  std::uint64_t frame_ = 1;
};

}  // namespace hp::platform
