#pragma once

#include <vector>

struct CampWarTopConWinUserInfoData;
namespace gc {
struct GC_OPEN_CAMPWAR_PANEL;
struct GC_CAMPWAR_FIGHT_RESULT;
struct GC_CAMPWAR_USER_LIST;
}  // namespace gc

/// The camp war: `FACE_CAMP_BATTLE` on phones, `PANEL_CAMP_BATTLE` on the other trees. Each method takes one message.
class ICampBattle {
public:
    virtual ~ICampBattle() = default;
    /// Joins the next fight.
    virtual void startCampBattle() = 0;
    /// The player's standing, the time left and the buttons.
    virtual void setSelfMessage(const gc::GC_OPEN_CAMPWAR_PANEL& standing) = 0;
    /// The server's word on auto-join: 1 joins at once and ticks the box.
    virtual void setAutoBattleState(int state) = 0;
    virtual void encourageEffectChange(int percent, int maxed) = 0;
    /// The best kill streaks, best first.
    virtual void refreshRankMsg(const std::vector<CampWarTopConWinUserInfoData>& leaders) = 0;
    virtual void showCampBattleRecords(const gc::GC_CAMPWAR_FIGHT_RESULT& record) = 0;
    /// The members of both factions; only the tablet's window shows them.
    virtual void showMembers(const gc::GC_CAMPWAR_USER_LIST&) {}
    /// The server closed the war: back to the company map, without a word to it.
    virtual void closeWithServer() = 0;
    /// The war has ended: the ranks and the records go.
    virtual void clearAllInfo() = 0;
};
