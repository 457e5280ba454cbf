#pragma once

#include "view/common/frame/BasePanel.h"
#include "view/common/lists/ActivityBar.h"
#include "view/common/lists/RowList.h"
#include "view/contracts/IActivityPanel.h"

/// The events that the server runs, one bar each; Join asks to take part in an open one. It draws the list that the
/// model holds, and again at each change while it is the current window.
class ActivityListPanelBase : public BasePanel, public IActivityPanel {
public:
    struct Look {
        const char* background;
        ActivityBar::Look bar;
        Point barsPlace;
    };

    void setData() override;

    Ref<RowList<ActivityBar>> bars;

protected:
    explicit ActivityListPanelBase(const Look& look) : BasePanel(PanelType::PANEL_ACTIVITY, false), look_(look) {}
    explicit ActivityListPanelBase(Look&&) = delete;

private:
    void initPanel() final;
    void fillBar(ActivityBar& bar, int index);

    const Look& look_;
};

class ActivityListPanel final : public ActivityListPanelBase {
public:
    ActivityListPanel();
};

class WebActivityListPanel final : public ActivityListPanelBase {
public:
    WebActivityListPanel();
};
