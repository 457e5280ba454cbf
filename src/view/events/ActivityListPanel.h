#pragma once

#include "view/common/lists/ActivityBarPanel.h"
#include "view/contracts/IActivityPanel.h"

/// The events that the server runs; Join asks to take part in an open one. It draws the list that the model holds,
/// and again at each change while it is the current window.
class ActivityListPanelBase : public ActivityBarPanel, public IActivityPanel {
public:
    void setData() override { drawList(); }

protected:
    ActivityListPanelBase(Look&&) = delete;
    explicit ActivityListPanelBase(const Look& look);

private:
    void initPanel() final;
    std::string title() const override;
    int count() const override;
    void fillBar(ActivityBar& bar, int index) override;
};

class ActivityListPanel final : public ActivityListPanelBase {
public:
    ActivityListPanel() : ActivityListPanelBase(phoneEventList) {}
};

class WebActivityListPanel final : public ActivityListPanelBase {
public:
    WebActivityListPanel() : ActivityListPanelBase(tabletEventList) {}
};
