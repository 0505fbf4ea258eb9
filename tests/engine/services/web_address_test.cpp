/*
 * Checks what happens to an address between a request to open it and the program that would open
 * it. An address is examined first, and only an acceptable one reaches the spawn function, as its
 * own element of an argument list. SpawnSpy stands in for that function and records its calls, so
 * most tests start no program. One test goes through Application, one really spawns, and the last
 * checks that percent-encoded text passes the same examination.
 */
#include "engine/services/web_address.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "tests/support/log_capture.h"

namespace hp {
namespace {

using test::LogCapture;

struct SpawnSpy {
  std::vector<std::vector<std::string>> calls;
  bool succeed = true;
  // The opener's callback holds a pointer to this spy, so the spy must outlive it. Because succeed
  // is read at each call, it can be changed after the opener is made.
  DesktopUrlOpener opener() {
    return DesktopUrlOpener(
        [this](const std::vector<std::string>& argv) {
          calls.push_back(argv);
          return succeed;
        },
        "xdg-open");
  }
};

class RefusedAddress : public ::testing::TestWithParam<const char*> {};

// A refusal shows in three ways: open() returns false, the spawn function is not called and
// exactly one warning is logged.
TEST_P(RefusedAddress, IsNeverHandedToTheOpener) {
  SpawnSpy spy;
  LogCapture log;
  EXPECT_FALSE(spy.opener().open(GetParam()));
  EXPECT_TRUE(spy.calls.empty());
  EXPECT_EQ(log.count(LogLevel::Warning, "refused to open"), 1);
}

// The cases cover other schemes, shell characters, spaces and control bytes, malformed hosts, user
// names, bad ports, broken escapes, raw non-ASCII bytes and a second fragment. Port 99999, for
// one, is above the highest possible port, 65535.
INSTANTIATE_TEST_SUITE_P(
    Addresses, RefusedAddress,
    ::testing::Values("file:///etc/passwd", "javascript:alert(document.cookie)", "JavaScript://example.com/%0Aalert(1)",
                      "https://example.com/a b", "https://example.com/\";rm -rf ~;\"", "https://example.com/x;reboot",
                      "https://example.com/'$(id)'", "https://example.com/`id`", "https://example.com/\nline",
                      "https://example.com/\x7f", "", "example.com", "ftp://example.com/", "https://",
                      "https:example.com", "https://bad_host.com/", "https://-x.com/", "https://a..b/",
                      "https://user@example.com/", "https://example.com:99999/", "https://example.com:/",
                      "https://example.com/%zz", "https://example.com/caf\xc3\xa9", "https://example.com/a#b#c",
                      "https://example.com/a\\b"));

TEST(WebAddress, PlainAddressesPassAsOneArgumentToTheOpener) {
  const char* addresses[] = {
      "https://example.com",
      "http://example.com:8080/privacy?lang=en&from=menu#top",
      "HTTPS://Example.COM/Path_with-marks~(1)*+,=!",
      "https://www.example.com/sharer/sharer.php?u=https://apps.example.com/app/id12345%20x",
      "http://[2001:db8::1]:80/",
      "https://example.com./",
  };
  for (const char* url : addresses) {
    SpawnSpy spy;
    LogCapture log;
    EXPECT_TRUE(spy.opener().open(url)) << url << " " << (log.lines().empty() ? "" : log.lines().back().text);
    ASSERT_EQ(spy.calls.size(), 1u) << url;
    // The address arrives exactly as given, upper case included, and as one argument, so
    // characters such as & and ( keep their plain meaning.
    EXPECT_EQ(spy.calls[0], (std::vector<std::string>{"xdg-open", url}));
  }
}

// The address itself is good, so the log has an error about the program instead of a refusal
// warning.
TEST(WebAddress, OpenerThatCannotStartIsAnErrorNotASuccess) {
  SpawnSpy spy;
  spy.succeed = false;
  LogCapture log;
  EXPECT_FALSE(spy.opener().open("https://example.com/"));
  EXPECT_EQ(log.count(LogLevel::Error, "could not start xdg-open"), 1);
}

TEST(WebAddress, ApplicationOpenUrlGoesThroughTheWorldsOpener) {
  World world;
  SpawnSpy spy;
  Application::setUrlOpener(std::make_shared<DesktopUrlOpener>(spy.opener()));
  EXPECT_TRUE(Application::openURL("https://example.com/privacy"));
  EXPECT_FALSE(Application::openURL("file:///etc/passwd"));
  // Still one call: the file address was refused before it got as far as the spawn function.
  EXPECT_EQ(spy.calls.size(), 1u);
}

TEST(WebAddress, RealSpawnReportsAMissingProgram) {
  LogCapture log;
  EXPECT_FALSE(DesktopUrlOpener::spawnDetached({"halfpipe-no-such-opener-program", "https://example.com/"}));
  // The standard command "true" ignores its arguments and exits at once, so this succeeds without
  // opening anything.
  EXPECT_TRUE(DesktopUrlOpener::spawnDetached({"true", "https://example.com/"}));
}

TEST(WebAddress, PercentEncodingMakesAnyLinkOneSafeQueryValue) {
  EXPECT_EQ(percentEncode("https://example.org/get?id=7&x=a b"),
            "https%3A%2F%2Fexample.org%2Fget%3Fid%3D7%26x%3Da%20b");
  EXPECT_EQ(percentEncode("Az09-._~"), "Az09-._~");
  // Encoding works byte by byte: the two UTF-8 bytes of é become %C3%A9.
  EXPECT_EQ(percentEncode("\";$`\\\xc3\xa9"), "%22%3B%24%60%5C%C3%A9");
  // What it makes always passes the opener's checks once behind a good address.
  EXPECT_EQ(webAddressProblem("https://example.com/share?u=" + percentEncode("x'\"; rm -rf ~ \n")), std::nullopt);
}

}  // namespace
}  // namespace hp
