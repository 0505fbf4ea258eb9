#pragma once
// The gear shop as a side panel of the home screen ("GearButton" opens it, "GearCloseButton"
// closes it): the boosts on the left ("GearItem_<name>"), the selected one's numbers on the right
// with an upgrade button per number ("GearUpgrade_ammo", "_cooldown", "_duration", "_damage"),
// and the purchase popup ("GearBuyConfirm", "GearBuyCancel") and the refusal ("GearNoCashClose").
namespace hp {
class Scene;
class Transform;
class XPMenuItemManager;
}  // namespace hp

namespace hp::content::menu {

struct MainMenuParts;

XPMenuItemManager& buildGearPanel(Scene& scene, MainMenuParts& parts, Transform& root);

}  // namespace hp::content::menu
