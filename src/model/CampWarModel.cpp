/*
 * Stores what the server sends about the war and then raises the matching signal, so that a
 * listener reads the new values from the model. Fight records go into two lists of limited length,
 * and both clearing methods empty their data before they signal.
 */
#include "model/CampWarModel.h"

#include "model/ActivityModelLocator.h"
#include "model/ModelWriter.h"

namespace {

void keep(std::deque<gc::GC_CAMPWAR_FIGHT_RESULT>& list, const gc::GC_CAMPWAR_FIGHT_RESULT& record) {
    // Makes room before adding: of 35 records the oldest goes, 34 stay, and the new one is the
    // 35th.
    if (list.size() >= CampWarModel::recordsKept)
        list.erase(list.begin(), list.end() - (CampWarModel::recordsKept - 1));
    list.push_back(record);
}

}  // namespace

void CampWarModel::setStanding(const gc::GC_OPEN_CAMPWAR_PANEL& standing) {
    standing_ = standing;
    standingChanged.emit();
}

void CampWarModel::setLeaders(const gc::GC_CAMPWAR_CONWIN_USER_LIST& leaders) {
    leaders_ = leaders.leaders;
    leadersChanged.emit();
}

void CampWarModel::setMembers(const gc::GC_CAMPWAR_USER_LIST& members) {
    members_ = members;
    membersChanged.emit();
}

void CampWarModel::addRecord(const gc::GC_CAMPWAR_FIGHT_RESULT& record) {
    if (record.concernsPlayer != 0) keep(own_, record);
    if (record.onlyForPlayer == 0) keep(public_, record);
    // The list on view is drawn again even when the record went into neither.
    recordsChanged.emit();
}

void CampWarModel::clearAllInfo() {
    public_.clear();
    own_.clear();
    leaders_.clear();
    ActivityModelLocator::edit(ModelWriter())->chooseAutoBattle(false);
    recordsChanged.emit();
    leadersChanged.emit();
    warEnded.emit();
}

void CampWarModel::clear() {
    // Reset before `clearAllInfo` raises its signals, so that their listeners don't find the old
    // role's standing or members.
    standing_.reset();
    members_.reset();
    clearAllInfo();
    standingChanged.emit();
    membersChanged.emit();
}
