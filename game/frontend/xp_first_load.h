#pragma once
// First launch: on the first frame of its scene, writes every default selection and rider and
// scooter attribute that is missing (an existing key is never changed), then applies quality.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/prefs/prefs.h"

namespace hp {

class XPFirstLoad : public Component {
 public:
  void start() override;
  void SetQuality();

 private:
  struct Seed {
    std::string key;
    PrefsValue value;
  };
  /// The keys written when absent, in the order they are written.
  static const std::vector<Seed>& seeds();
  static std::vector<Seed> buildSeeds();
};

}  // namespace hp
