#pragma once
// The window's icon: the game's own drawing (packaging/icon), the one its menu entry shows, so the
// title bar and the window switcher show the same picture.
struct SDL_Surface;
struct SDL_Window;

namespace hp::platform {

/// Large enough for the window switchers that show it big, small enough that rasterising the
/// drawing at startup takes about two milliseconds.
inline constexpr int kWindowIconSize = 64;

/// The icon as a new kWindowIconSize square RGBA surface (the caller frees it), or null with
/// SDL's error when SDL cannot make one.
SDL_Surface* createWindowIconSurface();
/// Sets it on the window. A failure is a warning: the window works without.
void setWindowIcon(SDL_Window* window);

}  // namespace hp::platform
