/*
 * Converts platform values to and from text, and gives game code free functions that forward to
 * the current world. Platform, pause, quit request and URL opener are all read from or stored
 * through that world, so nothing is kept here and the answers follow whichever world is current.
 */
#include "engine/core/application.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/debug.h"
#include "engine/core/world.h"

namespace hp {

std::string_view toString(RuntimePlatform platform) {
  switch (platform) {
    case RuntimePlatform::Linux: return "Linux";
    case RuntimePlatform::MacOS: return "macOS";
    case RuntimePlatform::Windows: return "Windows";
    case RuntimePlatform::Android: return "Android";
    case RuntimePlatform::IOS: return "iOS";
  }
  // Reached only by a value outside the enumerators, such as a cast integer; without a default
  // case, compilers can warn when a new enumerator is left out above.
  return "Linux";
}

bool parseRuntimePlatform(std::string_view text, RuntimePlatform& out) {
  std::string lower(text);
  // The lambda takes unsigned char because tolower is undefined for negative values other than
  // EOF, which a plain char holding a non-ASCII byte can be.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  if (lower == "linux")
    out = RuntimePlatform::Linux;
  else if (lower == "macos" || lower == "osx" || lower == "mac")
    out = RuntimePlatform::MacOS;
  else if (lower == "windows")
    out = RuntimePlatform::Windows;
  else if (lower == "android")
    out = RuntimePlatform::Android;
  else if (lower == "ios" || lower == "iphone")
    out = RuntimePlatform::IOS;
  else
    return false;
  // out is written only on a match, so a caller's preset value survives an unknown name.
  return true;
}

RuntimePlatform buildPlatform() {
#if defined(__APPLE__)
  return RuntimePlatform::MacOS;
#elif defined(_WIN32)
  return RuntimePlatform::Windows;
#else
  return RuntimePlatform::Linux;
#endif
}

namespace Application {
RuntimePlatform platform() { return World::current().platform(); }
bool isMobilePlatform() {
  const RuntimePlatform p = platform();
  return p == RuntimePlatform::Android || p == RuntimePlatform::IOS;
}
void setPlatform(RuntimePlatform p) { World::current().setPlatform(p); }
void quit() { World::current().requestQuit(); }
bool quitRequested() { return World::current().quitRequested(); }
bool isPaused() { return World::current().applicationPaused(); }
bool openURL(const std::string& url) {
  UrlOpener* opener = World::current().urlOpener();
  if (!opener) {
    Debug::warning("openURL: no browser available for " + url);
    return false;
  }
  return opener->open(url);
}
void setUrlOpener(std::shared_ptr<UrlOpener> opener) { World::current().setUrlOpener(std::move(opener)); }
}  // namespace Application

}  // namespace hp
