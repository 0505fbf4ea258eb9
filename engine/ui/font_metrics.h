#pragma once
// How wide text is. The renderer installs a measure backed by its real glyphs; without one a
// plain estimate is used, so layout works headless too.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/system.h"

namespace hp {

class World;

/// A world system: one measure per world.
class FontMetrics : public System {
 public:
  /// Width in pixels of a single line of UTF-8 text at a font size in pixels.
  using Measure = std::function<float(std::string_view utf8, float pixelFontSize, bool bold)>;

  void setMeasure(Measure measure) { measure_ = std::move(measure); }
  bool hasMeasure() const { return static_cast<bool>(measure_); }
  float lineWidth(std::string_view utf8, float pixelFontSize, bool bold) const;

  /// Without real glyphs: every code point is 0.55 em wide (0.6 em bold).
  static float estimateWidth(std::string_view utf8, float pixelFontSize, bool bold);

  /// Breaks at '\n' and, when `wrap`, between words so each line fits `maxWidth`; a word longer
  /// than the width stays whole on its own line.
  std::vector<std::string> breakLines(std::string_view utf8, float pixelFontSize, bool bold, bool wrap,
                                      float maxWidth) const;

 private:
  Measure measure_;
};

/// Number of code points in a UTF-8 string (bytes of a broken sequence count one each).
std::size_t utf8Length(std::string_view utf8);
/// The first `count` code points of a UTF-8 string.
std::string_view utf8Prefix(std::string_view utf8, std::size_t count);

}  // namespace hp
