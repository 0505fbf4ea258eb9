/*
 * Decodes a string in one pass, taking each sequence's length from its lead byte and folding in
 * six bits per following byte.
 */
#include "platform/text/utf8_decode.h"

namespace hp::platform {

std::vector<char32_t> decodeUtf8(std::string_view s) {
  std::vector<char32_t> out;
  out.reserve(s.size());
  std::size_t i = 0;
  while (i < s.size()) {
    const auto b = static_cast<unsigned char>(s[i]);
    int length = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xe ? 3 : (b >> 3) == 0x1e ? 4 : 0;
    char32_t cp = length == 1 ? b : length == 2 ? (b & 0x1f) : length == 3 ? (b & 0x0f) : (b & 0x07);
    bool ok = length > 0 && i + std::size_t(length) <= s.size();
    for (int k = 1; ok && k < length; ++k) {
      const auto c = static_cast<unsigned char>(s[i + std::size_t(k)]);
      if ((c >> 6) != 0x2) ok = false;
      // For E2 98 85, 2 grows to 0x98 and then to 0x2605.
      cp = (cp << 6) | (c & 0x3f);
    }
    if (!ok) {
      out.push_back(0xfffd);
      // Moves on by one byte only, so in E2 41 the 'A' survives.
      ++i;
      continue;
    }
    out.push_back(cp);
    i += std::size_t(length);
  }
  return out;
}

}  // namespace hp::platform
