#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "model/IModel.h"
#include "net/message/s2c/CampwarGCMessage.h"
#include "platform/Signal.h"

/// The camp war as the server tells it: the player's standing, the best kill streaks, both factions' members and the
/// latest fight records. The war's screen of either tree follows the signals and draws from here, so what arrives while
/// it is hidden or not yet made shows when it comes. The auto-join flag is `ActivityModelLocator::isAutoBattle`.
class CampWarModel final : public Model<CampWarModel> {
public:
    /// Of each record list: the most that a screen shows (the tablet's 35; the phone shows the newest 10).
    static constexpr std::size_t recordsKept = 35;

    void setStanding(const gc::GC_OPEN_CAMPWAR_PANEL& standing);
    void setLeaders(const gc::GC_CAMPWAR_CONWIN_USER_LIST& leaders);
    void setMembers(const gc::GC_CAMPWAR_USER_LIST& members);
    /// Into the player's own records and into the public ones, as the record says: either, both or neither.
    void addRecord(const gc::GC_CAMPWAR_FIGHT_RESULT& record);
    /// The war has ended: the ranks and the records go, and auto-join is off; the standing stays.
    void clearAllInfo();
    /// A change of role: all of it goes.
    void clear() override;

    const std::optional<gc::GC_OPEN_CAMPWAR_PANEL>& standing() const { return standing_; }
    const std::vector<CampWarTopConWinUserInfoData>& leaders() const { return leaders_; }
    const std::optional<gc::GC_CAMPWAR_USER_LIST>& members() const { return members_; }
    /// Oldest first: the public list (0) or the player's own (1).
    const std::deque<gc::GC_CAMPWAR_FIGHT_RESULT>& records(int list) const { return list == 0 ? public_ : own_; }

    Signal<> standingChanged, leadersChanged, membersChanged, recordsChanged;
    Signal<> warEnded;  // after `clearAllInfo`

private:
    std::optional<gc::GC_OPEN_CAMPWAR_PANEL> standing_;
    std::vector<CampWarTopConWinUserInfoData> leaders_;
    std::optional<gc::GC_CAMPWAR_USER_LIST> members_;
    std::deque<gc::GC_CAMPWAR_FIGHT_RESULT> public_, own_;
};
