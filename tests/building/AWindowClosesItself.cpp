// in view/bag
// builds
// What a window may do with its own place on the stage: close itself, as its own buttons do, and be registered, with
// its show and close kept out of its public part; and what a door may do with a window before it shows it: hand it
// its data through its contract.
#include "view/common/frame/PanelManager.h"
#include "view/contracts/IBagPanel.h"

namespace {

class ClosingWindow final : public BasePanel {
public:
    ClosingWindow() : BasePanel(PanelType::PANEL_BAG_EQUIP_UPGRADE) {}
    void done() { close(); }

protected:
    void initPanel() override {}
    void show(const Staging& staging) override { BasePanel::show(staging); }
};

[[maybe_unused]] void addTheWindow() {
    PanelManager::getInstance()->registerPanel<ClosingWindow>(PanelType::PANEL_BAG_EQUIP_UPGRADE);
}

[[maybe_unused]] void turnTheBag() {
    if (const auto bag = PanelManager::getInstance()->getPanelByType<IBagPanel>(PanelType::PANEL_BAG_EQUIP_UPGRADE))
        bag->showEquipUpgradePanel();
}

}  // namespace
