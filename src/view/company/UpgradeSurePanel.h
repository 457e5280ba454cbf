#pragma once

#include "view/common/prompts/PromptPanel.h"
#include "view/contracts/CompanyScreens.h"

class MoneyItem;
namespace gc {
struct GC_BRANCH_UPGRADE_ONE_KEY_INFO;
}

/// The price of raising a branch at once, as far as it can go.
class OneKeyUpgradeBase : public PromptPanel, public IOneKeyUpgradePrompt {
public:
    void setData(const gc::GC_BRANCH_UPGRADE_ONE_KEY_INFO& offer);

    struct Look {
        const char* beforeLevel;  // and then the text `levelCaption`, when it has one, and a space
        int levelCaption;
        int headingSize, textSize;
        Rect reach, priceHeading, note;
        Point diamonds, gold;
    };

protected:
    OneKeyUpgradeBase() : PromptPanel(PanelType::PANEL_UPGRADE_FOR_SURE, true) {}
    void layOut(const Look& look);

private:
    void onOk() override;

    std::string beforeLevel_;
    Ref<TextField> reach_;
    Ref<MoneyItem> diamonds_, gold_;
};

class UpgradeSurePanel final : public OneKeyUpgradeBase {
    void initContent() override;
};

class WebUpgradeSurePanel final : public OneKeyUpgradeBase {
    void initContent() override;
};
