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
    void setData(const gc::GC_BRANCH_UPGRADE_ONE_KEY_INFO& offer) override;

    struct Look {
        const char* beforeLevel;  // between the heading and the level: a space or a line break
        int levelCaption;         // before the level, with a space, unless 0
        int levelSize;            // of the caption and the level; 0 for the heading's
        int headingSize, textSize;
        Rect reach, priceHeading, note;
        Point diamonds, gold;
    };

protected:
    OneKeyUpgradeBase() : PromptPanel(PanelType::PANEL_UPGRADE_FOR_SURE, true) {}
    void layOut(const Look& look);

private:
    void onOk() override;

    const char* beforeLevel_ = "";
    std::string levelCaption_;
    int levelSize_ = 0;
    Ref<TextField> reach_;
    Ref<MoneyItem> diamonds_, gold_;
};

class UpgradeSurePanel final : public OneKeyUpgradeBase {
    void initContent() override;
};

class WebUpgradeSurePanel final : public OneKeyUpgradeBase {
    void initContent() override;
};
