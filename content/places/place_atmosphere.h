#pragma once
// A place's sky and ambient light. The game scene owns the camera, so the place hands its sky
// colours to the main camera when it is built (and again on its first frame, in case the camera
// came later).
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace hp::content {

class PlaceAtmosphere : public Component {
 public:
  Color skyTop = Color::fromRgb(0x5a8fd8);
  Color skyHorizon = Color::fromRgb(0xcfe3f0);
  Color ambient = Color::fromRgb(0x6a7080);

  void onEnable() override;
  void start() override;

 private:
  void apply();
};

}  // namespace hp::content
