#pragma once

#include "components/DeviceLook.h"
#include "utils/TextStyle.h"
#include "view/common/prompts/ICostPanel.h"
#include "view/common/prompts/PromptPanel.h"

class CheckBox;
namespace gc {
struct GC_SHOW_OPTION_DLG;
}

/// The server's question before a spending, with a box that asks it to stop asking. Every way out answers.
class CostPanelBase : public PromptPanel, public ICostPanel {
public:
    void setData(const gc::GC_SHOW_OPTION_DLG& dialog) override;
    void setCheckBoxSelected(bool selected);

    struct Look {
        int titleSize;
        TextStyle::TextSize textSize, boxSize;
        double textWidth, titleHeight, boxHeight;
    };

protected:
    void didClose() override;
    CostPanelBase() : PromptPanel(PanelType::PANEL_COMMON_COST_MONEY_SHOW) {}
    void layOut(const Look& look);

private:
    void onOk() override;

    Ref<TextField> title_, message_;
    Ref<CheckBox> box_;
    std::string tag_;
    // What the next close answers: OK and the box, as OK asks; any other way out cancels.
    bool ok_ = false, dontAskAgain_ = false;
};

class CommonCostMoneyShowPanel final : public CostPanelBase {
public:
    static inline Weak<CommonCostMoneyShowPanel> ins;
    CommonCostMoneyShowPanel() { ins = this; }

private:
    void initContent() override;
};

class WebCommonCostMoneyShowPanel final : public CostPanelBase {
    void initContent() override;
};
