#pragma once
// Reveals scene objects one after another on its first frame: each one is activated, then the
// next waits its delay (in scaled game time).
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace hp {

class XPSHowHideWithDelay : public Component {
 public:
  struct Delay {
    Ref<GameObject> objectToShow;
    /// Seconds to wait after revealing it.
    float delaytime = 0.0f;
  };
  std::vector<Delay> delays;

  void start() override;

 private:
  Routine reveal();
};

}  // namespace hp
