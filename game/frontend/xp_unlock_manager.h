#pragma once
// Shows the controls of the unlockable tricks the player owns, hides the others, and answers the
// rider controller's question whether a named trick is unlocked. It decides once, on the game
// scene's first frame, from the stored unlock flags.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace hp {

class XPUnlockManager : public Component {
 public:
  struct Prefs {
    /// The unlockable's name; its stored flag is the menu-kit integer "AAA_" + name, 1 = owned.
    std::string unlockPrefName;
    Ref<GameObject> sceneObject;        // its control on desktop
    Ref<GameObject> sceneObjectMobile;  // its control on a touch build
    bool unlocked = false;
    /// When owned, also show the heads-up display's left-button hint.
    bool leftButtonIcon = false;
  };

  std::vector<Prefs> prefs;

  /// Whether any record of that name is unlocked; false when none matches.
  bool CheckIfUnlocked(const std::string& name) const;

  void start() override;
};

}  // namespace hp
