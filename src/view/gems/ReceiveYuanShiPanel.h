/*
 * Declares the stone panel: a base with all the behaviour and two subclasses that only choose a
 * layout. Rows are built once by layOut and refilled by every setData.
 */
#pragma once

#include "net/message/data/JewelAllianceData.h"
#include "view/common/frame/BasePanel.h"
#include "view/gems/IReceiveYuanShiPanel.h"

/// The day's stones: free, double or triple. Only the server opens it.
class ReceiveYuanShiPanelBase : public BasePanel, public IReceiveYuanShiPanel {
public:
    void setData(const std::vector<JewelryAllanceActivityInfoData>& choices) override;

    // Public because the layout constants in the .cpp are defined outside the class.
    struct Look;

protected:
    ReceiveYuanShiPanelBase() : BasePanel(PanelType::PANEL_RECEIVE_GEM_YUANSHI, false) {}
    void layOut(const Look& look);

private:
    struct Row {
        Ref<TextField> amount;
        Ref<Button> button;
        // Sent to the server by take; 0 until setData fills the row.
        s32 choiceId = 0;
    };

    void take(Button* button);
    void activityChanged(int activityId, int state);

    std::vector<Row> rows_;
};

class ReceiveYuanShiPanel final : public ReceiveYuanShiPanelBase {
    void initPanel() override;
};

class WebReceiveYuanShiPanel final : public ReceiveYuanShiPanelBase {
    void initPanel() override;
};
