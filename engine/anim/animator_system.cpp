#include "engine/anim/animator_system.h"

#include "engine/anim/animator.h"
#include "engine/core/world.h"

namespace hp {

void AnimatorSystem::onPhase(FramePhase phase) {
  if (phase != FramePhase::AfterRoutines) return;
  const float dt = float(world_.time().deltaTime);
  // Index loop: an animation event handler may enable or disable animators.
  for (std::size_t i = 0; i < animators_.size(); ++i) {
    if (Animator* a = animators_[i].get(); a && a->isActiveAndEnabled()) a->advance(dt);
  }
}

void AnimatorSystem::add(Animator& animator) { animators_.emplace_back(&animator); }

void AnimatorSystem::remove(Animator& animator) {
  std::erase_if(animators_, [&](const Ref<Animator>& r) { return !r || r.get() == &animator; });
}

}  // namespace hp
