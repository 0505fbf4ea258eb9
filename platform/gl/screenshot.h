#pragma once
// Saving what the window shows as a PNG.
#include <cstdint>
#include <string>
#include <vector>

namespace hp::platform {

/// The default framebuffer's pixels, RGBA, row 0 at the top.
std::vector<std::uint8_t> readFramebuffer(int width, int height);
/// Writes RGBA pixels (row 0 at the top) as a PNG; false with an error line when it cannot.
bool writePng(const std::string& path, const std::vector<std::uint8_t>& rgba, int width, int height);

}  // namespace hp::platform
