#pragma once

#include "view/common/prompts/PromptPanel.h"
#include "view/formation/IZhenxingUpgrade.h"

/// Asks whether to upgrade the formation shown: what its next level brings and what it takes, which the server judges.
class ZhenxingUpgradeBase : public PromptPanel, public IZhenxingUpgrade {
public:
    void setData(int formationId, int nextLevel, int members, int companyLevel, int practice) override;
    void tapItem(Event& event) override;

protected:
    ZhenxingUpgradeBase() : PromptPanel(PanelType::PANEL_ZHENXING_UPGRADE, true) {}

private:
    void initContent() override;
    void onOk() override;

    int formationId_ = 0;
    Ref<TextField> effect_, terms_;
};

class ZhenxingUpgradePanel final : public ZhenxingUpgradeBase {
public:
    static inline Weak<ZhenxingUpgradePanel> ins;
    ZhenxingUpgradePanel() { ins = this; }
};

class WebZhenxingUpgradePanel final : public ZhenxingUpgradeBase {
public:
    static inline Weak<WebZhenxingUpgradePanel> ins;
    WebZhenxingUpgradePanel() { ins = this; }
};
