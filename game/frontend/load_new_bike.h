#pragma once
// Shows the selected vehicle model: activates every entry of `bikes` named after it (only the
// first with `isCrashBike`). Entries of other names are left as they are.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace hp {

class GameObject;

class LoadNewBike : public Component {
 public:
  std::vector<Ref<GameObject>> bikes;
  bool isCrashBike = false;

  void awake() override;
};

}  // namespace hp
