#pragma once

#include "view/common/prizes/PicturePresent.h"

/// The HUD's gift while a boss battle's reward waits; a tap asks for it.
class BossBattlePresentBase : public PicturePresent {
public:
    void tapItem(Event& event) override;

protected:
    using PicturePresent::PicturePresent;
};

class BossBattlePresent final : public BossBattlePresentBase {
public:
    BossBattlePresent();
};

class WebBossBattlePresent final : public BossBattlePresentBase {
public:
    WebBossBattlePresent();
};
