#include "engine/core/object.h"

namespace hp {
Object::~Object() { markDead(); }
}  // namespace hp
