// in view/bag
// does not build: 'show' is a private member of 'BasePanel'
// A window whose class would let anyone show it, by naming its base's show in its public part.
#include "view/common/frame/BasePanel.h"

namespace {

class OpenWindow final : public BasePanel {
public:
    OpenWindow() : BasePanel(PanelType::PANEL_BAG_EQUIP_UPGRADE) {}
    using BasePanel::show;

protected:
    void initPanel() override {}
};

}  // namespace
