/*
 * Translates SDL events into a small set of window changes, then turns a change into calls on the
 * world. Keeping the two apart lets a caller act on the change in between.
 */
#include "platform/window/window_events.h"

#include "engine/core/world.h"

namespace hp::platform {

WindowChange windowChangeOf(const SDL_Event& e, std::uint32_t windowId) {
  // SDL_QUIT concerns the whole application and carries no window id, so it is tested before the
  // id comparison.
  if (e.type == SDL_QUIT) return WindowChange::CloseRequested;
  if (e.type != SDL_WINDOWEVENT || e.window.windowID != windowId) return WindowChange::None;
  switch (e.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: return WindowChange::Resized;
    case SDL_WINDOWEVENT_FOCUS_LOST: return WindowChange::FocusLost;
    case SDL_WINDOWEVENT_FOCUS_GAINED: return WindowChange::FocusGained;
    case SDL_WINDOWEVENT_CLOSE: return WindowChange::CloseRequested;
    default: return WindowChange::None;
  }
}

bool applyWindowChange(WindowChange change, World& world) {
  switch (change) {
    case WindowChange::FocusLost: world.setApplicationPaused(true); return true;
    case WindowChange::FocusGained: world.setApplicationPaused(false); return true;
    case WindowChange::CloseRequested: world.requestQuit(); return true;
    case WindowChange::Resized: return true;
    case WindowChange::None: return false;
  }
  // Reached only by a value outside the enumerators.
  return false;
}

}  // namespace hp::platform
