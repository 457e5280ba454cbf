/*
 * Hands the player's bets, as the server's message holds them, to their window.
 */
#pragma once

namespace gc {
struct GC_CEOWAR_MY_BET;
}  // namespace gc

/// `PANEL_CEO_BATTLE_MY_BET`
class ICEOBattleMyBetPanel {
public:
    virtual ~ICEOBattleMyBetPanel() = default;
    virtual void setData(const gc::GC_CEOWAR_MY_BET& bets) = 0;
};
