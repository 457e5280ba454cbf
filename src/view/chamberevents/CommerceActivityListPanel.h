#pragma once

#include "view/common/frame/BasePanel.h"
#include "view/common/lists/ActivityBar.h"
#include "view/common/lists/RowList.h"

/// The events of the player's chamber, one bar each, with the state or the Join button that the server words. Join
/// glows on the events that hold a reward for the player.
class CommerceActivityListPanelBase : public BasePanel {
public:
    struct Look {
        const char* background;
        ActivityBar::Look bar;
        Point barsPlace;
    };

    /// Draws the list that the model holds.
    void setData();

    Ref<RowList<ActivityBar>> bars;

protected:
    explicit CommerceActivityListPanelBase(const Look& look)
        : BasePanel(PanelType::PANEL_COMMERCE_ACTIVITY, false), look_(look) {}
    explicit CommerceActivityListPanelBase(Look&&) = delete;

private:
    void initPanel() final;
    void fillBar(ActivityBar& bar, int index);

    const Look& look_;
};

class CommerceActivityListPanel final : public CommerceActivityListPanelBase {
public:
    CommerceActivityListPanel();
};

class WebCommerceActivityListPanel final : public CommerceActivityListPanelBase {
public:
    WebCommerceActivityListPanel();
};
