#pragma once
// Sits on a built place and hands the place's track spline and height rows to the track motor
// on the "Player" object when the place is activated.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/spline/spline.h"
#include "game/ride/records.h"

namespace hp {

class LookUpTable : public Component {
 public:
  std::vector<XPHeightStats> heightTableOne;
  Ref<Spline> spline;

  void onEnable() override;
};

}  // namespace hp
