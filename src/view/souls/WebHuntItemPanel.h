#pragma once

#include "view/common/frame/BasePanel.h"

class HuntView;

/// The hunt on the tablet and the web: a window that draws the hunt from the model as it opens.
class WebHuntItemPanel final : public BasePanel {
public:
    WebHuntItemPanel() : BasePanel(PanelType::PANEL_HUNTITEM, false) {}

    HuntView* view() const { return view_; }

private:
    void initPanel() override;
    void toSouls();

    Ref<HuntView> view_;

protected:
    void willShow() override;
    void didShow() override;
};
