/*
 * Saves drawn frames as picture files under checked names that do not collide with existing ones.
 * save() writes the kept picture at once, or queues the request until frameDrawn() brings the next
 * frame; both ways end in write(), which finds a free path and calls the attached writer. The done
 * callback, when given, is told the outcome on every path, refusals included.
 */
#include "engine/render/frame_capture.h"

#include <sys/stat.h>

#include "engine/core/debug.h"

namespace hp {

namespace {

constexpr std::size_t kLongestName = 96;
constexpr int kMostNumbered = 99;

bool plainNameCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.';
}

/// Whether anything at all (a file, a folder, a link, even a dangling one) has the name.
bool taken(const std::filesystem::path& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0;
}

}  // namespace

std::optional<std::string> FrameCapture::fileNameProblem(const std::string& fileName) {
  // Tested first, because front() below needs at least one character.
  if (fileName.empty()) return "it is empty";
  if (fileName.size() > kLongestName) return "it is longer than " + std::to_string(kLongestName) + " characters";
  if (fileName.front() == '.') return "it starts with a dot";
  for (const char c : fileName) {
    if (!plainNameCharacter(c)) return "it holds a character other than letters, digits, '-', '_' and '.'";
  }
  // The length test guards the compare: on a name under four characters, size() - 4 would wrap
  // round to a huge position and compare would throw.
  if (fileName.size() < 5 || fileName.compare(fileName.size() - 4, 4, ".png") != 0) return "it does not end in .png";
  return std::nullopt;
}

void FrameCapture::keepNextFrame() {
  if (!writer_) return;  // nothing draws frames in this run
  keepRequested_ = true;
}

void FrameCapture::save(const std::string& fileName, Done done) {
  // Captures `done` by reference, so it may only be used before `done` is moved into the request
  // below.
  auto fail = [&](const std::string& why) {
    Debug::warning("Picture " + fileName + " not saved: " + why);
    if (done) done(false, why);
  };
  if (const auto problem = fileNameProblem(fileName)) return fail("its name is refused, as " + *problem);
  if (!writer_) {
    // Headless runs draw nothing: no picture is expected there, so this is no warning.
    Debug::log("Picture " + fileName + " not saved: this run draws no frames");
    if (done) done(false, "this run draws no frames");
    return;
  }
  if (folder_.empty()) return fail("there is no folder to save it in");
  Request request{fileName, std::move(done)};
  // The kept picture is not used up, so several saves can write the same moment under different
  // names.
  if (kept_) {
    write(*kept_, std::move(request));
  } else {
    waiting_.push_back(std::move(request));
  }
}

void FrameCapture::attach(Writer writer) { writer_ = std::move(writer); }

void FrameCapture::setFolder(std::filesystem::path folder) { folder_ = std::move(folder); }

void FrameCapture::frameDrawn(Picture picture) {
  // The queue is taken out before any callback runs: a callback that calls save() may append to
  // waiting_, which would invalidate the loop's iterators. Such a request waits for the next
  // frame.
  std::vector<Request> waiting = std::move(waiting_);
  waiting_.clear();
  // Requests borrow the picture, so they are written before it is moved into kept_.
  for (Request& request : waiting) write(picture, std::move(request));
  if (keepRequested_) {
    keepRequested_ = false;
    kept_ = std::move(picture);
  }
}

std::optional<std::filesystem::path> FrameCapture::freePath(const std::string& fileName) const {
  const std::filesystem::path wanted = folder_ / fileName;
  if (!taken(wanted)) return wanted;
  // The name has already passed fileNameProblem(), so its last four characters are ".png". With
  // "run.png" taken, the tries go from "run-2.png" to "run-99.png", then give up.
  const std::string stem = fileName.substr(0, fileName.size() - 4);
  for (int n = 2; n <= kMostNumbered; ++n) {
    const std::filesystem::path numbered = folder_ / (stem + "-" + std::to_string(n) + ".png");
    if (!taken(numbered)) return numbered;
  }
  return std::nullopt;
}

void FrameCapture::write(const Picture& picture, Request request) {
  // Looked up at writing time, not when queued, so a second request for the same name sees the
  // file the first one just wrote.
  const std::optional<std::filesystem::path> path = freePath(request.fileName);
  if (!path) {
    const std::string why = "every name like it is taken in " + folder_.string();
    Debug::warning("Picture " + request.fileName + " not saved: " + why);
    if (request.done) request.done(false, why);
    return;
  }
  // A picture without width or height counts as a failure and never reaches the writer.
  const bool saved = picture.width > 0 && picture.height > 0 && writer_(path->string(), picture);
  if (saved) {
    Debug::log("Picture saved to " + path->string());
  } else {
    Debug::warning("Picture " + path->string() + " could not be written");
  }
  if (request.done) request.done(saved, saved ? path->string() : "it could not be written to " + path->string());
}

}  // namespace hp
