#pragma once
// On the loose-scooter template: one model per scooter, named like the scooter, all inactive
// until the crash picks one.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace hp {

class GameObject;

class RagdollModelSelect : public Component {
 public:
  std::vector<Ref<GameObject>> models;

  /// Activates every model named exactly `modelName`; the others stay as they are.
  void SetVisible(const std::string& modelName);
};

}  // namespace hp
