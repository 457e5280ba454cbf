#pragma once

#include "view/bag/IEnchanceForSure.h"
#include "view/common/prompts/PromptPanel.h"

/// Asks whether enhancing may spend diamonds on its cool-downs. Any way out but OK answers no.
class EnchanceForSureBase : public PromptPanel, public IEnchanceForSure {
public:
    void setCallBackFunc(Callback<void(bool)> answer) override { callBack_ = std::move(answer); }

protected:
    void willClose() override;
    void didClose() override;
    EnchanceForSureBase(int textSize, double textWidth)
        : PromptPanel(PanelType::PANEL_ENCHANCE_FOR_SURE), textSize_(textSize), textWidth_(textWidth) {}

private:
    void initContent() override;
    void onOk() override;

    int textSize_;
    double textWidth_;
    Callback<void(bool)> callBack_;
    // OK answers yes and closes; the close answers, when it finds the prompt asking.
    bool confirmed_ = false, asking_ = false;
};

class EnchanceForSure final : public EnchanceForSureBase {
public:
    EnchanceForSure() : EnchanceForSureBase(24, 320) {}
};

class WebEnchanceForSure final : public EnchanceForSureBase {
public:
    WebEnchanceForSure() : EnchanceForSureBase(14, 220) {}
};
