#pragma once
// The application: which platform this is, quitting, pause and resume, opening web addresses.
#include <memory>
#include <string>
#include <string_view>

namespace hp {

enum class RuntimePlatform { Linux, MacOS, Windows, Android, IOS };

std::string_view toString(RuntimePlatform platform);
/// Parses "linux", "macos", "windows", "android" or "ios" (any case); false when unknown.
bool parseRuntimePlatform(std::string_view text, RuntimePlatform& out);
/// The platform this binary was built for.
RuntimePlatform buildPlatform();

/// Opens a web address in the user's browser; the platform layer provides the real one.
class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  virtual bool open(const std::string& url) = 0;
};

namespace Application {
RuntimePlatform platform();
bool isMobilePlatform();
void setPlatform(RuntimePlatform platform);
/// Asks the runner to stop after this frame; components receive onApplicationQuit.
void quit();
bool quitRequested();
bool isPaused();
/// Routes to the current world's UrlOpener; without one the request is logged and refused.
bool openURL(const std::string& url);
void setUrlOpener(std::shared_ptr<UrlOpener> opener);
}  // namespace Application

}  // namespace hp
