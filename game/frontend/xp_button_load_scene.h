#pragma once
// Starts a scene change: stores the target and loads a loading scene ("Ads" when an
// advertisement may show on the way, "LoaderStart" otherwise). It also hides a play button
// while the item selected in the menu is locked.
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace hp {

class XPGameEvents;

class XPButtonLoadScene : public Component {
 public:
  std::string sceneToLoad;
  bool canLoadAdFromThisScreen = false;
  bool hideIfMenuSelectedItemIsNotUnlocked = false;

  void onPress();
  void ItemSelectedInMenu(bool isUnlocked);

  void onEnable() override;
  void start() override;
  void onDisable() override;

 private:
  void subscribe();
  /// The hub subscribed to on the first frame, so the same one is left when disabled.
  Ref<XPGameEvents> hub_;
};

}  // namespace hp
