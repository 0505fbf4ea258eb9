/*
 * Scales effect amounts by the current world's motion setting, clamped so 1.5 acts as 1.
 */
#include "engine/core/comfort.h"

#include <algorithm>

#include "engine/core/world.h"

namespace hp {

ComfortSettings& comfort() { return World::current().get<ComfortSettings>(); }

float scaledMotion(float amount) { return amount * std::clamp(comfort().motion, 0.0f, 1.0f); }

}  // namespace hp
