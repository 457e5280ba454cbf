#pragma once

#include "view/common/frame/BasePanel.h"

class TapBar;

/// The frame that the company and the branch window share: two tabs, and the page of one of them.
class TwoTabPanel : public BasePanel {
protected:
    explicit TwoTabPanel(PanelType type) : BasePanel(type, false) {}

    /// Selects the first tab.
    void addTabs(const std::string& first, const std::string& second);
    virtual void tapHandler(int index) = 0;
    void showPage(Node* page);

    Ref<TapBar> tabs_;

private:
    Weak<Node> page_;
};
