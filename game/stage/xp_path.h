#pragma once
// A route for stage decorations: the ordered node transforms a follower travels between.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace hp {

class XPPath : public Component {
 public:
  std::vector<Ref<Transform>> nodes;
  /// Outline colour for editing tools; the game never draws it.
  Color lineColor = Color::fromRgb(0x00ffff);

  /// Takes the children of this object, in order, as the nodes.
  void useChildrenAsNodes();
};

}  // namespace hp
