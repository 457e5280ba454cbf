#pragma once

#include "view/common/prizes/GlowingPresent.h"

/// The HUD's gift while a boss battle's reward waits; a tap asks for it.
class BossBattlePresentBase : public GlowingPresent {
public:
    struct Look {
        const char *picture, *effect;
        Point effectPlace;
        int captionSize;
        bool centred;  // the caption across the picture's foot, or from its left
    };

    void tapItem(Event& event) override;

protected:
    explicit BossBattlePresentBase(const Look& look) : look_(look) {}
    explicit BossBattlePresentBase(Look&&) = delete;  // the table is kept

private:
    void build() override;

    const Look& look_;
};

class BossBattlePresent final : public BossBattlePresentBase {
public:
    BossBattlePresent();
};

class WebBossBattlePresent final : public BossBattlePresentBase {
public:
    WebBossBattlePresent();
};
