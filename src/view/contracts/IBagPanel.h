#pragma once

/// `PANEL_BAG_EQUIP_UPGRADE`
class IBagPanel {
public:
    virtual ~IBagPanel() = default;
    virtual void showBagPanel() = 0;
    virtual void showEquipUpgradePanel() = 0;
};
