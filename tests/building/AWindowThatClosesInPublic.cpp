// in view/bag
// does not build: a window closes itself: keep its close protected
// A window whose class lets anyone close it, by naming its close in its public part: its registration refuses it.
#include "view/common/frame/PanelManager.h"

namespace {

class OpenWindow final : public BasePanel {
public:
    OpenWindow() : BasePanel(PanelType::PANEL_BAG_EQUIP_UPGRADE) {}
    using BasePanel::close;

protected:
    void initPanel() override {}
};

[[maybe_unused]] void addTheWindow() {
    PanelManager::getInstance()->registerPanel<OpenWindow>(PanelType::PANEL_BAG_EQUIP_UPGRADE);
}

}  // namespace
