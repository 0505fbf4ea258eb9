/*
 * Shows effects by name: a request finds the pool on a child object, and a routine waits out the
 * delay, places an instance, restarts its lifetime and may add a movement tween. An unknown name
 * logs an error and starts nothing. Most requests take their instance after the delay, but
 * PlayAtWorldPosition takes it before, because it returns it to the caller. The routines hold Refs
 * across their waits and check them again afterwards, since pools and instances can be destroyed
 * meanwhile.
 */
#include "game/effects/xp_effects.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tweens.h"
#include "game/effects/xp_effects_particle_ended.h"
#include "game/effects/xp_object_pool.h"

namespace hp {

namespace {

// An instance without the lifetime component is left as it is: its particles are not restarted and
// no timed return begins.
void restart(GameObject& instance) {
  if (auto* lifetime = instance.getComponent<XPEffectsParticleEnded>()) lifetime->Restart();
}

XPObjectPool* poolOrError(XPEffects& registry, const std::string& effectName) {
  XPObjectPool* pool = registry.CheckIfInPool(effectName);
  if (!pool) Debug::error(effectName + " not in pool");
  return pool;
}

}  // namespace

void XPEffects::awake() {
  // The first live registry keeps the slot; a later one destroys its whole object and leaves
  // Instance alone.
  if (Instance && Instance.get() != this) {
    destroy(gameObject());
  } else {
    Instance = this;
  }
  CreatePools();
}

void XPEffects::start() {
  if (gameObject().destroyPending()) return;  // a second registry on its way out
  gameObject().world().get<TweenManager>();
  if (!m_Cam) Debug::error(gameObject().name() + " requires a reference to a camera to work");
}

void XPEffects::CreatePools() {
  // Looks at direct children only, so a pool nested deeper is not registered.
  for (Transform* child : transform().children()) {
    if (auto* pool = child->gameObject().getComponent<XPObjectPool>()) xpEff.emplace_back(pool);
  }
}

XPObjectPool* XPEffects::CheckIfInPool(const std::string& effectName) {
  for (const Ref<XPObjectPool>& pool : xpEff) {
    // The null check skips pools destroyed since registration. With two pools of one name, the
    // earlier child wins.
    if (pool && pool->gameObject().name() == effectName) return pool.get();
  }
  return nullptr;
}

// The name is checked before the delay, so a wrong one is reported at once.
void XPEffects::PlayInFrontOfCamera(const std::string& effectName, float distanceInFrontOfCamera, float delay,
                                    float moveTime, float xMove, float yMove) {
  XPObjectPool* pool = poolOrError(*this, effectName);
  if (!pool) return;
  startRoutine(playInFrontOfCamera(pool, distanceInFrontOfCamera, delay, moveTime, xMove, yMove));
}

Routine XPEffects::playInFrontOfCamera(Ref<XPObjectPool> pool, float distance, float delay, float moveTime, float xMove,
                                       float yMove) {
  co_await wait(delay);
  if (!pool) co_return;
  if (!m_Cam) {
    Debug::error(gameObject().name() + " requires a reference to a camera to work");
    co_return;
  }
  // Taken only now, so the instance stays available to other requests during the delay.
  GameObject* instance = pool->GetGameObjectFromPool();
  if (!instance) co_return;
  // The camera is read after the delay, so the effect appears where the camera looks then, and it
  // does not follow the camera later.
  instance->transform().setPosition(m_Cam->position() + m_Cam->forward() * distance);
  restart(*instance);
  if (xMove != 0.0f || yMove != 0.0f) TweenMovement(*instance, moveTime, xMove, yMove);
}

GameObject* XPEffects::PlayAtWorldPosition(const std::string& effectName, Vec3 position, float duration, float delay,
                                           float moveTime, float xMove, float yMove) {
  XPObjectPool* pool = poolOrError(*this, effectName);
  if (!pool) return nullptr;
  GameObject* instance = pool->GetGameObjectFromPool();
  if (!instance) return nullptr;
  // The instance has already left its pool here, so overlapping requests get different instances
  // even while their delays run.
  startRoutine(playAtWorldPosition(instance, position, duration, delay, moveTime, xMove, yMove));
  return instance;
}

Routine XPEffects::playAtWorldPosition(Ref<GameObject> instance, Vec3 position, float duration, float delay,
                                       float moveTime, float xMove, float yMove) {
  co_await wait(delay);
  if (!instance) co_return;
  instance->transform().setPosition(position);
  auto* lifetime = instance->getComponent<XPEffectsParticleEnded>();
  // Must come before the restart, whose timeout reads the duration. The new value stays on the
  // pooled instance for later plays that pass -1.
  if (lifetime && duration != -1.0f) lifetime->duration = duration;
  restart(*instance);
  if (xMove != 0.0f || yMove != 0.0f) TweenMovement(*instance, moveTime, xMove, yMove);
}

void XPEffects::BounceAtWorldPosition(const std::string& effectName, Vec3 position, float delay, float duration,
                                      float height) {
  XPObjectPool* pool = poolOrError(*this, effectName);
  if (!pool) return;
  startRoutine(bounceAtWorldPosition(pool, position, delay, duration, height));
}

Routine XPEffects::bounceAtWorldPosition(Ref<XPObjectPool> pool, Vec3 position, float delay, float duration,
                                         float height) {
  co_await wait(delay);
  if (!pool) co_return;
  GameObject* instance = pool->GetGameObjectFromPool();
  if (!instance) co_return;
  Transform& placed = instance->transform();
  placed.setPosition(position);
  restart(*instance);
  // Lifted after the restart, then dropped back: with position.y = 1 and height = 3 it starts at 4
  // and the tween brings it to 1.
  placed.setPosition(position + Vec3(0.0f, height, 0.0f));
  Tweens::moveY(placed, position.y, duration).setEase(Ease::OutBounce);
}

void XPEffects::PlayAMultiHitAtWorldPosition(const std::string& effectName, Vec3 position, int multiHit, float delay) {
  XPObjectPool* pool = poolOrError(*this, effectName);
  if (!pool) return;
  startRoutine(playAMultiHit(pool, position, multiHit, delay));
}

// With multiHit = 3 and delay = 1, the hits come about 1.0, 1.1 and 1.2 seconds after the request.
// Zero or a negative count shows nothing.
Routine XPEffects::playAMultiHit(Ref<XPObjectPool> pool, Vec3 position, int multiHit, float delay) {
  co_await wait(delay);
  for (int i = 0; i < multiHit; ++i) {
    // Checked in every round, because the pool can go away during any of the waits.
    if (!pool) co_return;
    if (GameObject* instance = pool->GetGameObjectFromPool()) {
      // The upper bound is exclusive, so the offsets are -2, -1, 0, 1 or 2.
      const float dx = static_cast<float>(Random::range(-2, 3));
      const float dy = static_cast<float>(Random::range(-2, 3));
      instance->transform().setPosition(position + Vec3(dx, dy, 0.0f));
      restart(*instance);
    }
    co_await wait(0.1);
  }
}

// The amounts are subtracted: from x = 5, an xMove of 2 ends at 3, and a negative xMove drifts
// towards larger x. The start is read here, so the effect must be placed first.
void XPEffects::TweenMovement(GameObject& effect, float moveTime, float xMove, float yMove) {
  Transform& moved = effect.transform();
  const Vec3 from = moved.position();
  Tweens::moveX(moved, from.x - xMove, moveTime);
  Tweens::moveY(moved, from.y - yMove, moveTime);
}

}  // namespace hp
