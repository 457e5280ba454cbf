#pragma once

#include "shell/touch/TouchContracts.h"
#include "view/contracts/IPrizeButton.h"

class Effect;

/// The HUD's button while a reward of the local 3v3 war waits; a tap asks for it. Its glow plays while the HUD shows
/// it, once its strip has come, and outlives the battles played meanwhile.
class Battle3v3PresentBase : public IPrizeButton, public IComponentTouch {
public:
    struct Look {
        const char *picture, *effect;
        Point effectPlace;
    };

    void show() override;
    void hide() override;
    bool prizeWaits() const override;
    bool glowing() const { return glowing_; }

    void touchOnItem(Event&) override {}
    void touchOutItem(Event&) override {}
    void tapItem(Event& event) override;

protected:
    explicit Battle3v3PresentBase(const Look& look) : look_(look) {}
    explicit Battle3v3PresentBase(Look&&) = delete;

private:
    void build() override;
    void arrived();

    const Look& look_;
    Ref<Effect> effect_;
    bool waiting_ = false, glowing_ = false;
};

class Battle3v3Present final : public Battle3v3PresentBase {
public:
    Battle3v3Present();
};

class WebBattle3v3Present final : public Battle3v3PresentBase {
public:
    WebBattle3v3Present();
};
