#pragma once

#include "shell/touch/TouchContracts.h"
#include "view/contracts/IPrizeButton.h"

class Effect;

/// The tablet HUD's reward of the donation event; a tap asks for it. Its glow loops while the HUD shows it, once its
/// strip has come.
class WebCommonActivePresent final : public IPrizeButton, public IComponentTouch {
public:
    void show() override;
    void hide() override;
    bool glowing() const { return glowing_; }
    bool isEventTerminator() const override { return true; }

    void touchOnItem(Event&) override {}
    void touchOutItem(Event&) override {}
    void tapItem(Event& event) override;

private:
    void build() override;
    void arrived();

    Ref<Effect> effect_;
    bool waiting_ = false, glowing_ = false;
};
