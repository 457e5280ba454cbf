#pragma once

#include "view/contracts/ScreenKeys.h"

/// What the bag's window opens at, its door's ways: the bag, the enhancing, or the bag at its first locked cell.
enum class BagPage { Bag, Enhance, FirstLockedCell };
inline constexpr NamedDoor<BagPage> bagDoor{PanelType::PANEL_BAG_EQUIP_UPGRADE};

/// `PANEL_BAG_EQUIP_UPGRADE`
class IBagPanel {
public:
    virtual ~IBagPanel() = default;
    virtual void showBagPanel() = 0;
    virtual void showEquipUpgradePanel() = 0;
    /// Enhancing has opened, and gets its tab.
    virtual void resetTabBar() = 0;
    /// The equipment cool-downs have changed. Does nothing until the enhancement page has been built.
    virtual void refreshUpgradeCDButton() = 0;
    /// Turns the item bag to the page of its first locked cell.
    virtual void toFirstLockedItem() {}
};
