#pragma once

#include "view/chamberevents/ICommerceActivityListPanel.h"
#include "view/common/lists/ActivityBarPanel.h"

/// The events of the player's chamber, with the state or the Join button that the server words. Join glows on the
/// events that hold a reward for the player.
class CommerceActivityListPanelBase : public ActivityBarPanel, public ICommerceActivityListPanel {
public:
    void setData() override { drawList(); }

protected:
    CommerceActivityListPanelBase(Look&&) = delete;
    explicit CommerceActivityListPanelBase(const Look& look);

private:
    std::string title() const override;
    int count() const override;
    void fillBar(ActivityBar& bar, int index) override;
};

class CommerceActivityListPanel final : public CommerceActivityListPanelBase {
public:
    CommerceActivityListPanel();
};

class WebCommerceActivityListPanel final : public CommerceActivityListPanelBase {
public:
    WebCommerceActivityListPanel();
};
