/*
 * Two routes lead to Play(): a press event handed to this object, and a per-frame poll that casts
 * a ray from the pointer and accepts a hit on this object's own collider. Play() then finds the
 * shared effect registry and fires the preset for effectType, placed at the object or in front of
 * the camera.
 */
#include "game/effects/xp_play_on_click.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "game/effects/pointer_ray.h"
#include "game/effects/xp_effects.h"

namespace hp {

void XPPlayOnClick::onPointerDown(const PointerEvent&) { Play(); }

void XPPlayOnClick::update() {
  // A press over the UI is dropped here, so it does not reach a collider behind it.
  if (!Input::getMouseButtonDown(0) || Input::isPointerOverUI()) return;
  Camera* camera = Camera::main();
  if (!camera) return;
  const Ray ray = pointerRay(*camera, Input::mousePosition(), Screen::width(), Screen::height());
  const auto hit = PhysicsWorld::current().raycast(ray.origin, ray.direction, camera->farClip);
  if (hit && hit->collider && &hit->collider->gameObject() == &gameObject()) Play();
}

void XPPlayOnClick::Play() {
  XPEffects* effects = XPEffects::Instance.get();
  if (!effects) {
    Debug::warning(gameObject().name() + ": no effect registry in the scene to play on click");
    return;
  }
  const Vec3 own = transform().position();
  switch (effectType) {
    case EffectType::normal:
      // A duration of 0 or less is passed on as -1: 2.5 stays 2.5, 0 becomes -1.
      effects->PlayAtWorldPosition("BuildingExplosion", own, duration > 0.0f ? duration : -1.0f, 0, 0, 0, 0);
      break;
    case EffectType::multiHit: effects->PlayAMultiHitAtWorldPosition("Explode", own, 5, 0); break;
    case EffectType::playInFront: effects->PlayInFrontOfCamera("100Points", 5, 0, 1, 0, 0); break;
    case EffectType::playInFrontMove: effects->PlayInFrontOfCamera("Fire", 5, 2, 3, 100, 0); break;
  }
}

}  // namespace hp
