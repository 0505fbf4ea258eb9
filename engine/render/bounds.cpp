/*
 * Boxes a transformed box by growing an empty one around its eight corners; empty input stays
 * empty.
 */
#include "engine/render/bounds.h"

namespace hp {

Bounds Bounds::transformed(const Mat4& m) const {
  Bounds out;
  if (empty()) return out;
  for (int i = 0; i < 8; ++i) {
    const Vec3 corner{(i & 1) ? max.x : min.x, (i & 2) ? max.y : min.y, (i & 4) ? max.z : min.z};
    out.encapsulate(Vec3(m * Vec4(corner, 1.0f)));
  }
  return out;
}

}  // namespace hp
