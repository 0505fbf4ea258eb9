// Compares a ride photographed with the quality setting on and off: with it on, the rider and
// the crowd cast shadows, so a good share of pixels is darker than in the picture without;
// the rest of the picture is the same. Usage: compare_quality ON.png OFF.png
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include <cstdio>
#include <cstdlib>

namespace {

struct Picture {
  int width = 0, height = 0;
  unsigned char* pixels = nullptr;
  int luma(int x, int y) const {
    const unsigned char* p = pixels + (std::size_t(y) * std::size_t(width) + std::size_t(x)) * 3;
    return (p[0] * 299 + p[1] * 587 + p[2] * 114) / 1000;
  }
};

bool load(const char* path, Picture& out) {
  int channels = 0;
  out.pixels = stbi_load(path, &out.width, &out.height, &channels, 3);
  if (!out.pixels) std::printf("FAIL  %s is not a readable PNG\n", path);
  return out.pixels != nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::printf("usage: compare_quality ON.png OFF.png\n");
    return 2;
  }
  Picture on, off;
  if (!load(argv[1], on) || !load(argv[2], off)) return 1;
  if (on.width != off.width || on.height != off.height) {
    std::printf("FAIL  the pictures differ in size\n");
    return 1;
  }
  long darker = 0, lighter = 0;
  for (int y = 0; y < on.height; ++y) {
    for (int x = 0; x < on.width; ++x) {
      const int drop = off.luma(x, y) - on.luma(x, y);
      if (drop > 25) ++darker;
      if (drop < -25) ++lighter;
    }
  }
  const double total = double(on.width) * double(on.height);
  std::printf("darker with quality on: %.3f%%, lighter: %.3f%%\n", 100.0 * double(darker) / total,
              100.0 * double(lighter) / total);
  int failures = 0;
  // The rider's shadow alone covers a few thousand pixels at 1280x720.
  if (double(darker) / total < 0.002) {
    std::printf("FAIL  no shadows: quality on looks like quality off\n");
    ++failures;
  }
  // Shadows darken; nothing should get much lighter but the odd smoothed edge.
  if (double(lighter) / total > 0.002) {
    std::printf("FAIL  quality on lightens parts of the picture\n");
    ++failures;
  }
  stbi_image_free(on.pixels);
  stbi_image_free(off.pixels);
  if (failures == 0) std::printf("ok    shadows with quality on, none without\n");
  return failures == 0 ? 0 : 1;
}
