/*
 * Rebuilds the node list from the object's children, so repeated calls add no duplicates.
 */
#include "game/stage/xp_path.h"

namespace hp {

void XPPath::useChildrenAsNodes() {
  nodes.clear();
  for (Transform* child : transform().children()) nodes.emplace_back(child);
}

}  // namespace hp
