// Writes the game's icon into a hicolor theme tree: OUT/hicolor/scalable/apps/halfpipe.svg and
// OUT/hicolor/NxN/apps/halfpipe.png for each size, all from one drawing.
// Usage: make_icons OUT_DIR
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "packaging/icon/icon_art.h"

namespace {

constexpr int kSizes[] = {48, 128, 256};

// A stream that never opened stays failed through the insertion and the flush, so the one test at
// the end covers opening, writing and flushing.
bool writeFile(const std::filesystem::path& path, const std::string& text) {
  std::ofstream file(path, std::ios::binary);
  file << text;
  return bool(file.flush());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_icons OUT_DIR\n");
    return 2;
  }
  namespace fs = std::filesystem;
  const fs::path root = fs::path(argv[1]) / "hicolor";
  const hp::icon::IconCanvas icon = hp::icon::halfpipeIcon();
  std::error_code error;
  // The error_code overload reports failure instead of throwing. A directory that already exists
  // is no error, so a second run into the same tree overwrites the files.
  fs::create_directories(root / "scalable" / "apps", error);
  if (error || !writeFile(root / "scalable" / "apps" / "halfpipe.svg", icon.svg())) {
    std::fprintf(stderr, "make_icons: cannot write the SVG under %s\n", root.c_str());
    return 1;
  }
  for (const int size : kSizes) {
    const fs::path dir = root / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
    fs::create_directories(dir, error);
    const hp::icon::Raster raster = icon.rasterise(size);
    const fs::path file = dir / "halfpipe.png";
    // Rows are tightly packed RGBA, so the stride is four bytes a pixel: 192 for the 48-pixel
    // icon. The writer returns 0 on failure, and error still holds this size's directory result.
    if (error || !stbi_write_png(file.c_str(), size, size, 4, raster.rgba.data(), size * 4)) {
      std::fprintf(stderr, "make_icons: cannot write %s\n", file.c_str());
      return 1;
    }
  }
  return 0;
}
