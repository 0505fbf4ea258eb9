#pragma once
// Fire pots round the pipe flare up for a few seconds whenever the rider lands a scoring jump
// cleanly.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/stage/fire_fx_controller.h"

namespace hp {
class XPGameEvents;
}

namespace hp::content {

class FireOnLanding : public Component {
 public:
  std::vector<Ref<FireFXController>> pots;

  void onEnable() override;
  void onDisable() override;

 private:
  void landed(bool success);

  Ref<XPGameEvents> hub_;
};

}  // namespace hp::content
