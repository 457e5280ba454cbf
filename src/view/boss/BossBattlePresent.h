#pragma once

#include "shell/touch/TouchContracts.h"
#include "view/contracts/IPrizeButton.h"

class Effect;

/// The HUD's gift while a boss battle's reward waits; a tap asks for it. Its glow plays while the HUD shows it, once
/// its strip has come.
class BossBattlePresentBase : public IPrizeButton, public IComponentTouch {
public:
    struct Look {
        const char *picture, *effect;
        Point effectPlace;
        int captionSize;
        bool centred;  // the caption across the picture's foot, or from its left
    };

    void show() override;
    void hide() override;
    bool glowing() const { return glowing_; }

    void touchOnItem(Event&) override {}
    void touchOutItem(Event&) override {}
    void tapItem(Event& event) override;

protected:
    explicit BossBattlePresentBase(const Look& look) : look_(look) {}
    explicit BossBattlePresentBase(Look&&) = delete;  // the table is kept

private:
    void build() override;
    void arrived();

    const Look& look_;
    Ref<Effect> effect_;
    bool waiting_ = false, glowing_ = false;
};

class BossBattlePresent final : public BossBattlePresentBase {
public:
    BossBattlePresent();
};

class WebBossBattlePresent final : public BossBattlePresentBase {
public:
    WebBossBattlePresent();
};
