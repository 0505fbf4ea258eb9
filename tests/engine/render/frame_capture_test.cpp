/*
 * Follows a drawn frame from request to saved file. A test asks for a picture with keepNextFrame()
 * or save(), hands one in through frameDrawn(), and the capture passes it to the attached writer
 * and reports to a callback. The fixture's writer records path and shade, so tests can tell which
 * picture went where. Refused names, a missing writer or folder and a failing writer must report
 * failure instead.
 */
#include "engine/render/frame_capture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/log_capture.h"
#include "tests/support/scratch_dir.h"

namespace hp {
namespace {

Picture pictureOf(int width, int height, std::uint8_t shade) {
  return {width, height, std::vector<std::uint8_t>(std::size_t(width * height * 4), shade)};
}

/// A capture with a writer that keeps a note of what it wrote (and writes a marker file).
struct CaptureFixture {
  CaptureFixture() {
    // The writer holds a pointer to this fixture, so the fixture must not be copied or moved once
    // built.
    capture.attach([this](const std::string& path, const Picture& picture) {
      written.emplace_back(path, picture.rgba.empty() ? 0 : picture.rgba[0]);
      // The marker makes the name taken on disk, which is why a second save of run.png goes to
      // run-2.png.
      std::ofstream(path) << "png";
      return writes;
    });
    capture.setFolder(dir.path());
  }
  test::ScratchDir dir;
  FrameCapture capture;
  std::vector<std::pair<std::string, int>> written;
  bool writes = true;
  std::vector<std::pair<bool, std::string>> results;
  // The callback may run well after save() returns, when a frame is drawn, so the fixture must
  // still exist then.
  FrameCapture::Done note() {
    return [this](bool saved, const std::string& what) { results.emplace_back(saved, what); };
  }
};

TEST(FrameCapture, TheKeptPictureIsSavedAndATakenNameIsNumbered) {
  CaptureFixture f;
  f.capture.keepNextFrame();
  EXPECT_TRUE(f.capture.wantsFrame());
  f.capture.frameDrawn(pictureOf(4, 2, 7));
  EXPECT_FALSE(f.capture.wantsFrame());
  EXPECT_TRUE(f.capture.hasKeptPicture());
  f.capture.save("run.png", f.note());
  // Saving does not use up the kept picture: the second save is written at once, with no new
  // frame.
  f.capture.save("run.png", f.note());
  ASSERT_EQ(f.written.size(), 2u);
  EXPECT_EQ(f.written[0], std::make_pair((f.dir.path() / "run.png").string(), 7));
  EXPECT_EQ(f.written[1].first, (f.dir.path() / "run-2.png").string());
  EXPECT_EQ(f.results[1], std::make_pair(true, (f.dir.path() / "run-2.png").string()));
}

TEST(FrameCapture, WithoutAKeptPictureTheNextFrameIsSaved) {
  CaptureFixture f;
  f.capture.save("now.png", f.note());
  EXPECT_TRUE(f.written.empty());
  EXPECT_TRUE(f.capture.wantsFrame());
  f.capture.frameDrawn(pictureOf(2, 2, 9));
  ASSERT_EQ(f.written.size(), 1u);
  EXPECT_EQ(f.written[0].second, 9);
  EXPECT_FALSE(f.capture.hasKeptPicture()) << "saving the screen keeps nothing";
  EXPECT_FALSE(f.capture.wantsFrame());
}

TEST(FrameCapture, NamesThatCouldLeaveTheFolderOrHideAreRefused) {
  CaptureFixture f;
  test::LogCapture log;
  for (const char* name :
       {"", "../up.png", "a/b.png", ".hidden.png", "shot.jpg", "shot", "sp ace.png", "x\n.png", "caf\xc3\xa9.png"}) {
    SCOPED_TRACE(name);
    EXPECT_NE(FrameCapture::fileNameProblem(name), std::nullopt);
    f.capture.save(name, f.note());
  }
  EXPECT_TRUE(f.written.empty());
  // An accepted name would leave a request pending here, since no picture is kept; a refused one
  // must not.
  EXPECT_FALSE(f.capture.wantsFrame());
  for (const auto& [saved, why] : f.results) EXPECT_FALSE(saved) << why;
  EXPECT_EQ(FrameCapture::fileNameProblem("halfpipe-run-20240331-005000.png"), std::nullopt);
}

TEST(FrameCapture, ALinkInTheWayIsNotWrittenThrough) {
  CaptureFixture f;
  // The link dangles on purpose. A check that follows links would find nothing at run.png and call
  // the name free, and writing there would create elsewhere.png.
  std::filesystem::create_symlink(f.dir.path() / "elsewhere.png", f.dir.path() / "run.png");
  f.capture.keepNextFrame();
  f.capture.frameDrawn(pictureOf(1, 1, 1));
  f.capture.save("run.png", f.note());
  ASSERT_EQ(f.written.size(), 1u);
  EXPECT_EQ(f.written[0].first, (f.dir.path() / "run-2.png").string());
  EXPECT_FALSE(std::filesystem::exists(f.dir.path() / "elsewhere.png"));
}

TEST(FrameCapture, ARunThatDrawsNothingOrHasNoFolderSavesNothingAndSaysWhy) {
  FrameCapture headless;
  std::vector<std::pair<bool, std::string>> results;
  headless.keepNextFrame();
  EXPECT_FALSE(headless.wantsFrame()) << "nothing draws frames, so nothing is waited for";
  // No writer was attached, so the callback runs before save() returns; the local results vector
  // is filled by the next line.
  headless.save("run.png", [&](bool saved, const std::string& why) { results.emplace_back(saved, why); });
  ASSERT_EQ(results.size(), 1u);
  EXPECT_FALSE(results[0].first);
  EXPECT_EQ(results[0].second, "this run draws no frames");

  CaptureFixture f;
  f.capture.setFolder({});
  f.capture.save("run.png", f.note());
  ASSERT_EQ(f.results.size(), 1u);
  EXPECT_FALSE(f.results[0].first);

  CaptureFixture failing;
  failing.writes = false;
  // Nothing is kept, so this save waits, and the writer's false comes back as a failed result once
  // the frame is drawn.
  failing.capture.save("run.png", failing.note());
  failing.capture.frameDrawn(pictureOf(1, 1, 1));
  ASSERT_EQ(failing.results.size(), 1u);
  EXPECT_FALSE(failing.results[0].first);
}

}  // namespace
}  // namespace hp
