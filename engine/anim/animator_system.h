#pragma once
// Advances every enabled Animator once per frame, after update and routines, so parameters
// set this frame take effect in it.
#include <vector>

#include "engine/core/object.h"
#include "engine/core/system.h"

namespace hp {

class Animator;
class World;

class AnimatorSystem : public System {
 public:
  explicit AnimatorSystem(World& world) : world_(world) {}
  void onPhase(FramePhase phase) override;
  void add(Animator& animator);
  void remove(Animator& animator);

 private:
  World& world_;
  std::vector<Ref<Animator>> animators_;
};

}  // namespace hp
