#pragma once
// A fixed-target loader: one second after its first frame it loads scene "2".
#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace hp {

class LoadScene : public Component {
 public:
  void Go();

  void start() override;

 private:
  Routine goAfterDelay();
};

}  // namespace hp
