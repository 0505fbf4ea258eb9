#pragma once
// The in-game look of the dialog queue: the front dialog as UI objects on a canvas above every
// other, with a dimmed backdrop that takes the pointer. A click on a button answers with it; a
// click anywhere else on the dialog or the backdrop dismisses it.
//
// Object names are fixed so replays can press them: "ModalDialogBackdrop", "ModalDialogPanel",
// "ModalDialogTitle", "ModalDialogMessage", "ModalDialogLines", "ModalDialogButton0", ...
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace hp {

class World;
class DialogQueue;
struct ModalDialog;

class DialogView : public Component {
 public:
  static constexpr int kSortOrder = 1000;
  static constexpr float kPanelWidth = 600;

  void awake() override;
  /// Late, so a dialog opened or answered during this frame shows in this frame's drawing.
  void lateUpdate() override;
  void onDestroy() override;

  /// The shown dialog's objects, or null while none is open.
  GameObject* shownRoot() const { return root_.get(); }

 private:
  void sync();
  void build(const ModalDialog& dialog);
  void removeShown();

  DialogQueue* dialogs_ = nullptr;
  Ref<GameObject> root_;
  std::uint64_t shownId_ = 0;
};

/// Creates the dialog canvas (once per world) in the scene that survives scene loads.
DialogView& installDialogView(World& world);

}  // namespace hp
