#pragma once
// Keeps each place's best score: when a run of the game scene ends, its score is stored under
// "BestScore_" + the place ridden if it beats the one stored. The place carousel's medals read it.
#include <cstdint>
#include <string>

#include "engine/core/component.h"

namespace hp {

class PlaceBestScore : public Component {
 public:
  static std::string key(const std::string& place);
  /// The stored best of `place`; 0 when none.
  static std::int32_t best(const std::string& place);

  void update() override;

 private:
  bool wasPlaying_ = false;
};

}  // namespace hp
