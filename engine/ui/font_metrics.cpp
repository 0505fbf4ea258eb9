/*
 * Measures text and splits it into lines while working on raw UTF-8 bytes. One byte-length helper
 * drives both counting and prefix cutting, so the two agree on where a code point ends even in
 * malformed text. Line breaking compares the width of whole candidate lines, taken from the
 * installed measure or, without one, from the estimate.
 */
#include "engine/ui/font_metrics.h"

#include <algorithm>

namespace hp {

namespace {

// Length in bytes of the code point starting at `i`; a broken sequence counts as one byte.
std::size_t codePointBytes(std::string_view s, std::size_t i) {
  const auto lead = static_cast<unsigned char>(s[i]);
  std::size_t n = 1;
  if ((lead & 0xE0) == 0xC0) {
    n = 2;
  } else if ((lead & 0xF0) == 0xE0) {
    n = 3;
  } else if ((lead & 0xF8) == 0xF0) {
    n = 4;
  }
  // Checked before the continuation bytes are read, so a sequence cut off by the end of the string
  // is not read past it.
  if (i + n > s.size()) return 1;
  for (std::size_t k = 1; k < n; ++k) {
    if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 1;
  }
  return n;
}

}  // namespace

std::size_t utf8Length(std::string_view utf8) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < utf8.size(); i += codePointBytes(utf8, i)) ++count;
  return count;
}

std::string_view utf8Prefix(std::string_view utf8, std::size_t count) {
  std::size_t i = 0;
  for (std::size_t n = 0; n < count && i < utf8.size(); ++n) i += codePointBytes(utf8, i);
  return utf8.substr(0, i);
}

float FontMetrics::estimateWidth(std::string_view utf8, float pixelFontSize, bool bold) {
  return float(utf8Length(utf8)) * pixelFontSize * (bold ? 0.6f : 0.55f);
}

float FontMetrics::lineWidth(std::string_view utf8, float pixelFontSize, bool bold) const {
  return measure_ ? measure_(utf8, pixelFontSize, bold) : estimateWidth(utf8, pixelFontSize, bold);
}

std::vector<std::string> FontMetrics::breakLines(std::string_view utf8, float pixelFontSize, bool bold, bool wrap,
                                                 float maxWidth) const {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // Runs once even for empty text, which gives one empty line; "a\n" gives "a" and an empty line.
  while (true) {
    const std::size_t end = utf8.find('\n', start);
    const std::string_view paragraph = utf8.substr(start, end == std::string_view::npos ? end : end - start);
    if (!wrap) {
      lines.emplace_back(paragraph);
    } else {
      std::string line;
      std::size_t pos = 0;
      // The equality lets a trailing space yield one last empty word, so "ab " keeps its space if
      // that still fits.
      while (pos <= paragraph.size()) {
        std::size_t space = paragraph.find(' ', pos);
        if (space == std::string_view::npos) space = paragraph.size();
        const std::string_view word = paragraph.substr(pos, space - pos);
        std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
        // An empty line takes the word whatever its width, so an overlong word leaves no blank
        // line before it. By the estimate at size 10, "ab cd" is 27.5 wide and splits at a
        // maxWidth of 20.
        if (line.empty() || lineWidth(candidate, pixelFontSize, bold) <= maxWidth) {
          line = std::move(candidate);
        } else {
          lines.push_back(std::move(line));
          line = std::string(word);
        }
        pos = space + 1;
      }
      lines.push_back(std::move(line));
    }
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return lines;
}

}  // namespace hp
