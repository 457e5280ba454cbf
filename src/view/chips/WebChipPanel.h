#pragma once

#include "view/chips/ChipTabs.h"
#include "view/common/frame/BasePanel.h"

/// The tablet's chip window: inlay, synthesis and conversion, in three tabs.
class WebChipPanel final : public BasePanel {
public:
    WebChipPanel() : BasePanel(PanelType::PANEL_CHIP, false) {}

    ChipTabs* tabs() const { return tabs_; }

private:
    void initPanel() override;

    Ref<ChipTabs> tabs_;

protected:
    void willShow() override;
};
