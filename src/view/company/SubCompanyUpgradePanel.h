#pragma once

#include "shell/Long.h"
#include "view/common/prompts/PromptPanel.h"
#include "view/company/IBranchUpgradePrompt.h"

namespace gc {
struct GC_BRANCH_CAN_UPGRADE;
}

/// The terms of a branch's next level. OK upgrades it and returns to the map.
class BranchUpgradePromptBase : public PromptPanel, public IBranchUpgradePrompt {
public:
    void setCurrentBranchCompanyId(Long id) override { branchId_ = id; }
    void setData(const gc::GC_BRANCH_CAN_UPGRADE& terms) override;

    struct Look {
        int costCaption, timeCaption;  // text ids
        bool captionsAreLines;         // the captions are the first two lines of their one text
        int textSize;
        bool boldHeadings;
        Rect firstRow;
        const char* coin;  // before each amount; without one, the word for gold follows it
    };

protected:
    explicit BranchUpgradePromptBase(PromptSkins skins = {})
        : PromptPanel(PanelType::PANEL_SUBCOMPANY_UPGRADE, true, skins) {}
    void layOut(const Look& look);

private:
    void onOk() override;

    Long branchId_;
    std::string unit_;
    Ref<TextField> revenue_, cost_, time_;
};

class SubCompanyUpgradePanel final : public BranchUpgradePromptBase {
public:
    static inline Weak<SubCompanyUpgradePanel> ins;
    SubCompanyUpgradePanel() { ins = this; }

private:
    void initContent() override;
};

class WebSubCompanyUpgradePanel final : public BranchUpgradePromptBase {
public:
    static inline Weak<WebSubCompanyUpgradePanel> ins;
    WebSubCompanyUpgradePanel() : BranchUpgradePromptBase({.ok = "webButtonOk", .cancel = "webButtonClose"}) {
        ins = this;
    }

private:
    void initContent() override;
};
