#pragma once

#include "view/contracts/NamedDoor.h"
#include "view/contracts/ScreenKeys.h"

/// The door of the bag's window (`app/BagWiring.cpp`).
struct BagDoor : NamedDoor {
    static constexpr ScreenKey key = PanelType::PANEL_BAG_EQUIP_UPGRADE;
    /// The window as it is: a screen that returns to it, the server's answer that changed it. The bag; enhancing, to
    /// which a link or another screen turns the window once it shows and the HUD's button before; the bag at its
    /// first locked cell.
    enum class Way { AsItIs, Bag, Enhance, EnhanceFromHud, FirstLockedCell };
    static void open(Way way, const Opening& opening = {});
};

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
    /// Brings the enhancement page to the front, once that function has opened.
    virtual void refreshEnhancing() = 0;
};
