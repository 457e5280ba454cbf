/*
 * Lets callers fill the rules window with one mark-up text.
 */
#pragma once

#include <string>
#include <string_view>

/// `PANEL_CEO_BATTLE_RULE`
class ICEOBattleRulesPanel {
public:
    virtual ~ICEOBattleRulesPanel() = default;
    virtual void setData(std::string_view markup) = 0;
};
