// in view/bag
// does not build: a window's show and close are the frame's
// A window whose class lets anyone show it, by an override in its public part: its registration refuses it.
#include "view/common/frame/PanelManager.h"

namespace {

class OpenWindow final : public BasePanel {
public:
    OpenWindow() : BasePanel(PanelType::PANEL_BAG_EQUIP_UPGRADE) {}
    void show(const Staging& staging) override { BasePanel::show(staging); }

protected:
    void initPanel() override {}
};

[[maybe_unused]] void addTheWindow() {
    PanelManager::getInstance()->registerPanel<OpenWindow>(PanelType::PANEL_BAG_EQUIP_UPGRADE);
}

}  // namespace
