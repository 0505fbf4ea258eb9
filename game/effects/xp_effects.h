#pragma once
// The effect registry: the one entry point through which the game shows a visual effect. The
// pools are components on the registry's direct children, named after their effects.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace hp {

class GameObject;
class Transform;
class XPObjectPool;

class XPEffects : public Component {
 public:
  static inline Ref<XPEffects> Instance;

  /// Registered pools, in registration order.
  std::vector<Ref<XPObjectPool>> xpEff;
  /// Places the effects shown in front of the camera.
  Ref<Transform> m_Cam;

  void CreatePools();
  /// The first registered pool whose object is named `effectName`, or null.
  XPObjectPool* CheckIfInPool(const std::string& effectName);

  void PlayInFrontOfCamera(const std::string& effectName, float distanceInFrontOfCamera, float delay, float moveTime,
                           float xMove, float yMove);
  /// The instance that will play (active at once, moved when the delay is over), or null when
  /// no pool carries the name. A `duration` of -1 keeps the instance's own.
  GameObject* PlayAtWorldPosition(const std::string& effectName, Vec3 position, float duration, float delay,
                                  float moveTime, float xMove, float yMove);
  /// Drops the effect from `height` above `position` and bounces it to rest over `duration`.
  void BounceAtWorldPosition(const std::string& effectName, Vec3 position, float delay, float duration, float height);
  /// `multiHit` instances 0.1 s apart, each on a whole-unit offset within 2 units in x and y.
  void PlayAMultiHitAtWorldPosition(const std::string& effectName, Vec3 position, int multiHit, float delay);
  /// Drifts the effect by -xMove and -yMove over `moveTime`.
  void TweenMovement(GameObject& effect, float moveTime, float xMove, float yMove);

  void awake() override;
  void start() override;

 private:
  Routine playInFrontOfCamera(Ref<XPObjectPool> pool, float distance, float delay, float moveTime, float xMove,
                              float yMove);
  Routine playAtWorldPosition(Ref<GameObject> instance, Vec3 position, float duration, float delay, float moveTime,
                              float xMove, float yMove);
  Routine bounceAtWorldPosition(Ref<XPObjectPool> pool, Vec3 position, float delay, float duration, float height);
  Routine playAMultiHit(Ref<XPObjectPool> pool, Vec3 position, int multiHit, float delay);
};

}  // namespace hp
