#pragma once

#include "view/common/prizes/CeoBattlePresent.h"

/// The HUD's button while the cross-server contest's reward waits; a tap asks for it.
class CeoBattleKuaFuPresent final : public CeoBattlePresent {
public:
    void tapItem(Event& event) override;

protected:
    std::string getBg() const override { return "ceoBattleKuaFuReward"; }
};

class WebCEOBattleKuaFuPresent final : public WebCeoBattlePresent {
public:
    void tapItem(Event& event) override;

protected:
    std::string getBg() const override { return "webCeoBattleKuaFuReward"; }
};
