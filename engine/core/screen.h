#pragma once
// Size of the output surface in pixels, set by the platform (or a test); UI layout and the
// renderer read it.

namespace hp {

struct ScreenState {
  int width = 1280;
  int height = 720;
  float dpiScale = 1.0f;  // pixels per logical point on high-DPI displays
};

namespace Screen {
int width();
int height();
float dpiScale();
void setSize(int width, int height);
void setDpiScale(float scale);
}  // namespace Screen

}  // namespace hp
