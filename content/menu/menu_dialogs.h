#pragma once
// The menu's dialogs as templates: the buy dialog and the permission dialog, each a card over a
// dimming backdrop that takes the pointer, so nothing behind can be pressed while it is open.
#include <memory>

#include "engine/core/template.h"

namespace hp {
class AudioClip;
}

namespace hp::content::menu {

/// Buttons "BuyButton" and "CloseButton"; the texts name the item and its price.
Template buyDialogTemplate(std::shared_ptr<const AudioClip> buySound);
/// Buttons "OkButton" and "PermissionCloseButton"; the opener fills title and message.
Template permissionDialogTemplate();

}  // namespace hp::content::menu
