// in view/bag
// builds
// What a window may do with its own place on the stage: close itself, as its own buttons do, do its part as it shows
// and closes in the frame's hooks, and be registered; what a door may do with a window before it shows it: hand it its
// data through its contract; and a stage hook taken as a member pointer, which puts nothing on the stage.
#include "view/common/frame/PanelManager.h"
#include "view/contracts/IBagPanel.h"

namespace {

class ClosingWindow final : public BasePanel {
public:
    ClosingWindow() : BasePanel(PanelType::PANEL_BAG_EQUIP_UPGRADE) {}
    void done() { close(); }
    static void redrawAnother(ClosingWindow& window) { (window.*&ClosingWindow::willShow)(); }

protected:
    void initPanel() override {}
    void willShow() override { ++shows_; }
    void didClose() override { --shows_; }

private:
    int shows_ = 0;
};

[[maybe_unused]] void addTheWindow() {
    PanelManager::getInstance()->registerPanel<ClosingWindow>(PanelType::PANEL_BAG_EQUIP_UPGRADE);
}

[[maybe_unused]] void turnTheBag() {
    if (const auto bag = PanelManager::getInstance()->getPanelByType<IBagPanel>(PanelType::PANEL_BAG_EQUIP_UPGRADE))
        bag->showEquipUpgradePanel();
}

}  // namespace
