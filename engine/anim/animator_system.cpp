#include "engine/anim/animator_system.h"

#include "engine/anim/animator.h"
#include "engine/core/world.h"

namespace hp {

void AnimatorSystem::onPhase(FramePhase phase) {
  if (phase != FramePhase::AfterRoutines) return;
  const float dt = float(world_.time().deltaTime);
  // A snapshot: an animation event handler may enable or disable animators, and a removal from
  // the live list would shift the next animator past the loop for this frame. Ones enabled by a
  // handler take their first step next frame.
  const std::vector<Ref<Animator>> animators = animators_;
  for (const Ref<Animator>& ref : animators) {
    if (Animator* a = ref.get(); a && a->isActiveAndEnabled()) a->advance(dt);
  }
}

void AnimatorSystem::add(Animator& animator) { animators_.emplace_back(&animator); }

void AnimatorSystem::remove(Animator& animator) {
  std::erase_if(animators_, [&](const Ref<Animator>& r) { return !r || r.get() == &animator; });
}

}  // namespace hp
