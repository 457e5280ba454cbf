#pragma once

#include "view/common/frame/BasePanel.h"
#include "view/contracts/CompanyScreens.h"

class CheckBox;
class RadioItemGroup;
struct WithdrawEventModel;

/// An emergency that came with a collection, and its two answers. The close button gives the first.
class EmergencyPanelBase : public BasePanel, public IEmergencyPanel {
public:
    /// Shows the window of this tree.
    static void open(const WithdrawEventModel& event);

    void setData(const WithdrawEventModel& event) override;

    struct Look {
        const char *frame, *buttonSkin, *indent;
        int textSize;
        Rect story, firstAnswer;
        double buttonY;
    };

protected:
    EmergencyPanelBase() : BasePanel(PanelType::PANEL_EMERGENCY, false) {}
    void layOut(const Look& look);

private:
    void confirm();

    Look look_{};
    Ref<TextField> story_;
    std::vector<Ref<CheckBox>> answers_;
    Ref<RadioItemGroup> group_;
};

class EmergencyPanel final : public EmergencyPanelBase {
    void initPanel() override;
};

class WebEmergencyPanel final : public EmergencyPanelBase {
    void initPanel() override;
};
