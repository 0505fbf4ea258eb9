#pragma once
// What the game does when its window changes: a resize updates the screen size the UI lays out
// in, losing focus pauses the application (components hear onApplicationPause) and regaining it
// resumes.
#include <SDL_events.h>

#include <cstdint>

namespace hp {
class World;
}

namespace hp::platform {

enum class WindowChange { None, Resized, FocusLost, FocusGained, CloseRequested };

/// Classifies a window event of the window `windowId`; other windows' events are None.
WindowChange windowChangeOf(const SDL_Event& event, std::uint32_t windowId);

/// Applies a focus change to the world; a resize is applied by the caller, which knows the
/// drawable size. Returns true when the event was a window change.
bool applyWindowChange(WindowChange change, World& world);

}  // namespace hp::platform
