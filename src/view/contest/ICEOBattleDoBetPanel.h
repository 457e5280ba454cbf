/*
 * Passes the server's message about a bet to whichever window implements this.
 */
#pragma once

namespace gc {
struct GC_CEOWAR_GET_BET_PANEL;
}  // namespace gc

/// `PANEL_CEO_BATTLE_DO_BET`
class ICEOBattleDoBetPanel {
public:
    virtual ~ICEOBattleDoBetPanel() = default;
    virtual void setData(const gc::GC_CEOWAR_GET_BET_PANEL& bet) = 0;
};
