#pragma once
// On the rider ragdoll template: shows the models of the selected player and hides the rest.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace hp {

class Transform;

class XPSetRagDoll : public Component {
 public:
  /// Its children are the ragdoll models; each one's name contains its player's name.
  Ref<Transform> modelsHolder;

  void onEnable() override;
};

}  // namespace hp
