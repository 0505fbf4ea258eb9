#pragma once
// Fades and locks a whole branch of the UI: alpha, interactable and raycast blocking multiply
// (and combine) down the tree.
#include "engine/core/component.h"

namespace hp {

class GameObject;

class CanvasGroup : public Component {
 public:
  float alpha = 1.0f;
  /// When false, the elements below neither react nor take the pointer.
  bool interactable = true;
  /// When false, the pointer passes through the elements below to whatever lies behind.
  bool blocksRaycasts = true;
};

/// The combined effect of every enabled CanvasGroup on an object and its ancestors.
struct GroupState {
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  GroupState combinedWith(const CanvasGroup& group) const;
};

GroupState groupStateOf(const GameObject& object);

}  // namespace hp
