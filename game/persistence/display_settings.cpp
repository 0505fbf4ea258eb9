/*
 * Choices are validated, written to the preference store and then passed to Display. Reads go the
 * other way round: a live window is asked first, and the stored choice answers only when there is
 * none. applyStored() joins the two at start and subscribes to fullscreen changes, so the store
 * also follows those made outside this class.
 */
#include "game/persistence/display_settings.h"

#include <algorithm>
#include <string>

#include "engine/core/debug.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "game/persistence/preference_keys.h"

namespace hp {

namespace {

std::string key(std::string_view name) { return std::string(name); }

// Smaller than this the menus no longer fit; larger is beyond any screen the game meets.
constexpr int kMinWidth = 640, kMinHeight = 480, kMaxSide = 16384;

// All bounds are inclusive, so 640x480 is accepted and 639x480 is not.
bool usable(WindowSize size) {
  return size.width >= kMinWidth && size.height >= kMinHeight && size.width <= kMaxSide && size.height <= kMaxSide;
}

}  // namespace

// steppedWindowSize() searches from the front and takes the first fit, so new entries must keep
// the order of rising width.
const std::vector<WindowSize>& DisplaySettings::windowSizes() {
  static const std::vector<WindowSize> sizes{{800, 600},  {1024, 576},  {1280, 720}, {1366, 768},
                                             {1600, 900}, {1920, 1080}, {2560, 1440}};
  return sizes;
}

// Only a stored 1 means fullscreen; an absent key reads as 0, a window.
bool DisplaySettings::storedFullscreen() { return Prefs::getInt(key(prefkeys::kFullscreen), 0) == 1; }

std::optional<WindowSize> DisplaySettings::storedWindowSize() {
  // Both halves must be stored, as a width without a height says nothing usable.
  if (!Prefs::hasKey(key(prefkeys::kWindowWidth)) || !Prefs::hasKey(key(prefkeys::kWindowHeight))) return std::nullopt;
  const WindowSize size{Prefs::getInt(key(prefkeys::kWindowWidth), 0), Prefs::getInt(key(prefkeys::kWindowHeight), 0)};
  if (!usable(size)) {
    Debug::warning("The stored window size " + toString(size) + " is not one a window can take; keeping the default");
    return std::nullopt;
  }
  return size;
}

void DisplaySettings::setFullscreen(bool on) {
  Prefs::setInt(key(prefkeys::kFullscreen), on ? 1 : 0);
  Debug::log(std::string("Fullscreen ") + (on ? "on" : "off"));
  Display::setFullscreen(on);
}

// A refused size is neither stored nor applied, so the previous choice stays in force.
void DisplaySettings::setWindowSize(WindowSize size) {
  if (!usable(size)) {
    Debug::warning("Window size " + toString(size) + " refused; the window keeps its size");
    return;
  }
  Prefs::setInt(key(prefkeys::kWindowWidth), size.width);
  Prefs::setInt(key(prefkeys::kWindowHeight), size.height);
  Debug::log("Window size " + toString(size));
  Display::setWindowedSize(size);
}

WindowSize DisplaySettings::currentWindowSize() {
  // A window resized by dragging its edge is its own size now, whatever was stored.
  if (Display::available()) return Display::windowedSize();
  return storedWindowSize().value_or(Display::windowedSize());
}

bool DisplaySettings::fullscreen() { return Display::available() ? Display::fullscreen() : storedFullscreen(); }

WindowSize DisplaySettings::steppedWindowSize(int step) {
  const std::vector<WindowSize>& sizes = windowSizes();
  const WindowSize current = currentWindowSize();
  // The first offered size at least as large as the current one stands for it.
  const auto at = std::find_if(sizes.begin(), sizes.end(), [&](const WindowSize& s) {
    return s.width >= current.width && s.height >= current.height;
  });
  const int count = int(sizes.size());
  int index = at == sizes.end() ? count - 1 : int(at - sizes.begin());
  // A size between two offers starts from the larger one, so a step up must first go back by one.
  // At 1300x740 the search finds 1366x768 at index 3: stepping up gives 2 + 1 = 3, that same size,
  // and stepping down gives 2, 1280x720.
  if (at != sizes.end() && !(*at == current) && step > 0) index -= 1;
  // The remainder of a negative number is negative in C++, hence the added count: from index 0 a
  // step of -1 gives (-1 + 7) % 7 = 6, the largest size.
  index = ((index + step) % count + count) % count;
  return sizes[std::size_t(index)];
}

void DisplaySettings::applyStored(bool size, bool fullscreen) {
  // Subscribed whatever the two flags say, so a run started with command-line choices still stores
  // later switches.
  World::current().get<DisplaySystem>().fullscreenChanged.subscribe(
      [](bool on) { Prefs::setInt(key(prefkeys::kFullscreen), on ? 1 : 0); });
  if (size) {
    if (const std::optional<WindowSize> stored = storedWindowSize()) Display::setWindowedSize(*stored);
  }
  // Only "on" is applied; a stored "off" leaves the window in the mode it started with.
  if (fullscreen && storedFullscreen()) Display::setFullscreen(true);
}

}  // namespace hp
