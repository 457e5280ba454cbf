#pragma once

/// The window's pages, as its door's `Opening::page`: the bag, the enhancing, or the bag at its first locked cell.
enum BagPage { bagPage, enhancePage, firstLockedCell };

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
