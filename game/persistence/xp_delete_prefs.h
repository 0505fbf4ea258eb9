#pragma once
// A developer aid placed in a scene: wipes the preference store on its first frame, at most once
// per process however often the scene is loaded. What others hold in memory (the typed store's
// caches, the settings flags) keeps its values until next written.
#include "engine/core/component.h"

namespace hp {

class XPDeletePrefs : public Component {
 public:
  static inline bool hasDeleted = false;

  void start() override;

  /// Lets the next scene with this component wipe again; tests only.
  static void resetForTesting() { hasDeleted = false; }
};

}  // namespace hp
