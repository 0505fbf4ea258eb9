#pragma once
// Code points of a UTF-8 string; a broken sequence yields U+FFFD per bad byte, never a read
// past the end.
#include <string_view>
#include <vector>

namespace hp::platform {
std::vector<char32_t> decodeUtf8(std::string_view text);
}  // namespace hp::platform
