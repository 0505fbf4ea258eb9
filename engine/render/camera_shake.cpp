#include "engine/render/camera_shake.h"

#include <algorithm>
#include <cmath>

#include "engine/core/comfort.h"
#include "engine/core/world.h"
#include "engine/render/camera_driver.h"

namespace hp {

void CameraShaker::add(const CameraShake& shake) {
  CameraShake scaled = shake;
  // A player who asked for less motion gets a smaller shake, or none.
  if (const World* world = World::currentOrNull()) {
    if (const auto* settings = world->find<ComfortSettings>())
      scaled.amplitude *= std::clamp(settings->motion, 0.0f, 1.0f);
  }
  if (scaled.duration <= 0 || scaled.amplitude == 0) return;
  active_.push_back({scaled, 0});
}

Vec3 CameraShaker::advance(float deltaTime, float unscaledDeltaTime) {
  offset_ = Vec3(0);
  for (auto& r : active_) {
    r.age += r.shake.unscaledTime ? unscaledDeltaTime : deltaTime;
    if (r.age >= r.shake.duration) continue;
    const float fade = 1.0f - r.age / r.shake.duration;
    const float phase = 6.2831853f * r.shake.frequency * r.age;
    // Incommensurate frequencies per axis so the wobble does not trace a line.
    const Vec3 wobble{std::sin(phase), std::sin(phase * 1.31f + 1.7f), std::sin(phase * 0.77f + 0.4f) * 0.5f};
    offset_ += wobble * (r.shake.amplitude * fade);
  }
  std::erase_if(active_, [](const Running& r) { return r.age >= r.shake.duration; });
  return offset_;
}

void shakeCamera(const CameraShake& shake) { World::current().get<CameraDriver>().shaker().add(shake); }

}  // namespace hp
