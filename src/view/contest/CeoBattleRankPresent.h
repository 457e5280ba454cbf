#pragma once

#include "view/common/prizes/CeoBattlePresent.h"

/// The HUD's button while the contest's rank reward waits; a tap asks for it.
class CeoBattleRankPresent final : public CeoBattlePresent {
public:
    void tapItem(Event& event) override;
};

class WebCeoBattleRankPresent final : public WebCeoBattlePresent {
public:
    void tapItem(Event& event) override;
};
