#pragma once

#include "view/common/prizes/CeoBattlePresent.h"

/// The HUD's button of the contest's consolation, without a caption. No message of the server sets its flag yet, and
/// a tap asks for nothing.
class CeoBattleYGPZPresent final : public CeoBattlePresent {
public:
    void tapItem(Event&) override {}

protected:
    std::string getBg() const override { return "ceoBattleYangGuangPuzhaoBtn"; }
    bool getVisible() const override { return false; }
};

class WebCEOBattleYangGuangPuZhaoPresent final : public WebCeoBattlePresent {
public:
    void tapItem(Event&) override {}

protected:
    std::string getBg() const override { return "webCeoBattleYangGuangPuzhaobg"; }
    bool getVisible() const override { return false; }
};
