/*
 * Reads and writes the screen state of the current world, so making another world current changes
 * what these calls report.
 */
#include "engine/core/screen.h"

#include "engine/core/world.h"

namespace hp::Screen {
int width() { return World::current().screen().width; }
int height() { return World::current().screen().height; }
float dpiScale() { return World::current().screen().dpiScale; }
void setSize(int w, int h) {
  auto& s = World::current().screen();
  // A 0x720 request is stored as 1x720.
  s.width = w > 0 ? w : 1;
  s.height = h > 0 ? h : 1;
}
void setDpiScale(float scale) { World::current().screen().dpiScale = scale > 0 ? scale : 1.0f; }
}  // namespace hp::Screen
