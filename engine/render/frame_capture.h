#pragma once
// Pictures of what the window shows, asked for by the game and taken by the runner that draws the
// frames (the renderer lives outside the engine). The game keeps a picture of a moment (the end
// of a run) and later saves it under a file name of its own into the pictures folder; a runner
// that draws nothing (headless) has no pictures, and saving then fails with the reason.
//
//   capture.keepNextFrame();                  // the next frame drawn replaces the kept picture
//   capture.save("halfpipe-run-1.png", [](bool saved, const std::string& pathOrReason) { ... });
//
// The runner attaches a writer, sets the folder and, after drawing a frame, hands it over while
// `wantsFrame()` says so.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/system.h"

namespace hp {

struct Picture {
  int width = 0;
  int height = 0;
  /// RGBA, row 0 at the top.
  std::vector<std::uint8_t> rgba;
};

class FrameCapture : public System {
 public:
  /// Writes a picture as an image file; false (having said why) when it cannot.
  using Writer = std::function<bool(const std::string& path, const Picture& picture)>;
  /// Told once whether the picture was saved, with its path, or why not.
  using Done = std::function<void(bool saved, const std::string& pathOrReason)>;

  // What the game asks for.
  /// The next frame drawn becomes the kept picture (the one before is let go).
  void keepNextFrame();
  bool hasKeptPicture() const { return kept_.has_value(); }
  /// Saves the kept picture, or the next frame drawn when none is kept, as `fileName` in the
  /// pictures folder; a taken name gets "-2", "-3" ... before its extension. The name must be a
  /// plain file name ending in ".png" (letters, digits, '-', '_', '.'; no folder, not hidden).
  void save(const std::string& fileName, Done done);

  // What the runner does.
  void attach(Writer writer);
  /// Where pictures are saved; empty: nowhere (the save folder cannot be written, say).
  void setFolder(std::filesystem::path folder);
  const std::filesystem::path& folder() const { return folder_; }
  /// A frame is waited for: draw the next one at full resolution and hand it to frameDrawn.
  bool wantsFrame() const { return keepRequested_ || !waiting_.empty(); }
  void frameDrawn(Picture picture);

  /// Empty when `fileName` may be saved under; otherwise why not.
  static std::optional<std::string> fileNameProblem(const std::string& fileName);

 private:
  struct Request {
    std::string fileName;
    Done done;
  };
  void write(const Picture& picture, Request request);
  std::optional<std::filesystem::path> freePath(const std::string& fileName) const;

  Writer writer_;
  std::filesystem::path folder_;
  std::optional<Picture> kept_;
  bool keepRequested_ = false;
  std::vector<Request> waiting_;
};

}  // namespace hp
