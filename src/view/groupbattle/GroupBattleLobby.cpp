/*
 * Turns the server's team list into rows, a map menu and a visible pane, and the player's choices
 * into requests. The list sets the state that picks one of three panes; the messages that fill a
 * pane are taken only while the lobby is up and that pane is the current one. A timer, started by
 * opened and stopped by closed or clear, repeats the request with the menu's current entry, so the
 * chosen filter holds across refreshes.
 */
#include "view/groupbattle/GroupBattleLobby.h"

#include <algorithm>
#include <utility>

#include "components/Button.h"
#include "components/DropDownMenu.h"
#include "lang/Texts.h"
#include "net/message/c2s/MultimissionCGMessage.h"
#include "net/message/s2c/MultimissionGCMessage.h"
#include "platform/text/TextField.h"
#include "shell/NResponder.h"
#include "shell/events/GroupBattleEvents.h"
#include "view/common/Labels.h"
#include "view/common/frame/FaceManager.h"
#include "view/groupbattle/BattleEnd.h"
#include "view/groupbattle/CreateTeam.h"
#include "view/groupbattle/TeamInfo.h"
#include "view/groupbattle/TeamItem.h"

void GroupBattleLobby::build() {
    addLabel(this, tr(look_.headerText), look_.header, {.size = look_.textSize(), .color = 0xFFE08A});
    teams = add(RowList<TeamItem>::create(look_.list, {.make = {this, &GroupBattleLobby::makeRow},
                                                       .fill = {this, &GroupBattleLobby::fillRow}}),
                look_.listAt);
    noTeamInfoTxt = addLabel(this, tr(look_.noTeamText), look_.noTeam,
                             {.size = look_.textSize(), .color = 0xC8C8C8, .align = Align::Center});  // No team yet
    kuaiSuJiaRuBtn =
        add(Button::create(tr(look_.fastJoinText), {this, [] { MultimissionCGMessage::CG_QUICK_JOIN_IN(); }},
                           {.skin = look_.buttonSkin, .stretch = look_.fastJoinSize}),
            look_.fastJoin);  // Fast join
    // The three panes share one place, so at most one may be visible; they stay hidden until a
    // list names a state.
    createTeamPanel = add(make<CreateTeam>(), look_.panes);
    teamInfoPanel = add(make<TeamInfo>(), look_.panes);
    battleEndPanel = add(make<BattleEnd>(), look_.panes);
    for (Node* pane : std::initializer_list<Node*>{createTeamPanel, teamInfoPanel, battleEndPanel})
        pane->setVisible(false);
    noTeamInfoTxt->setVisible(false);
    // Last, so that its list opens over the panes.
    areaInfoCombobox =
        add(DropDownMenu::create({this, &GroupBattleLobby::pickMap}, {.limit = look_.menuLimit}), look_.menu);

    refresh_.ticked.connect(this, &GroupBattleLobby::ask);
    NResponder::add(ApplicationCMD::GROUP_BATTLE_TEAMS, this, &GroupBattleLobby::setFaceData);
    NResponder::add(ApplicationCMD::GROUP_BATTLE_CREATE_PANE, this, &GroupBattleLobby::showCreate);
    NResponder::add(ApplicationCMD::GROUP_BATTLE_TEAM_PANE, this, &GroupBattleLobby::showTeam);
    NResponder::add(ApplicationCMD::GROUP_BATTLE_END_PANE, this, &GroupBattleLobby::showEnd);
}

bool GroupBattleLobby::opensNow() {
    return FaceManager::getInstance()->currentShowFaceType() != FaceType::FACE_GROUP_BATTLE;
}

void GroupBattleLobby::opened() {
    // Set before the waiting list is shown, since setFaceData would otherwise put it back into
    // waiting_.
    up_ = true;
    refresh_.reset();
    refresh_.start();
    if (const auto list = std::exchange(waiting_, std::nullopt)) setFaceData(*list);
}

void GroupBattleLobby::closed() {
    // A second close, or one after clear, ends here, so the leave message goes out at most once
    // per opening.
    if (!std::exchange(up_, false)) return;
    refresh_.reset();
    createTeamPanel->forget();
    if (state_ == PANEL_STATE_IN) MultimissionCGMessage::CG_LEAVE_TEAM(1);
}

void GroupBattleLobby::clear() {
    up_ = false;
    refresh_.reset();
    state_ = PANEL_STATE_END;
    waiting_.reset();
}

void GroupBattleLobby::setFaceData(const gc::GC_TEAM_PANNEL& list) {
    if (!up_) {
        waiting_ = list;
        return;
    }
    state_ = list.state;
    maps_ = list.missions;
    if (maps_.size() > MAP_NUM) maps_.resize(MAP_NUM);
    createTeamPanel->setVisible(state_ == PANEL_STATE_CREATE);
    teamInfoPanel->setVisible(state_ == PANEL_STATE_IN);
    battleEndPanel->setVisible(state_ == PANEL_STATE_END);
    // state_ takes the server's number as it is, while pane_ moves only on 0, 1 or 2: a state of 7
    // hides the three panes, yet pane_ keeps its last value.
    if (state_ >= PANEL_STATE_END && state_ <= PANEL_STATE_IN) pane_ = State(state_);

    // A longer list than the rows shows its first twenty.
    teams_ = list.teams;
    if (teams_.size() > std::size_t(TEAM_NUM)) teams_.resize(TEAM_NUM);
    // fillRow reads teams_ by row index, so the teams are replaced and cut to length before the
    // count is set.
    teams->setCount(int(teams_.size()));
    noTeamInfoTxt->setVisible(teams_.empty());

    if (maps_.empty()) return;
    std::vector<std::string> labels;
    for (const MissionInfo& map : maps_) labels.push_back(map.missionName);
    // The menu index is the position in maps_: ids 0, 12 and 15 with 15 selected give index 2,
    // which pickMap turns back into id 15.
    const auto chosen = std::ranges::find(maps_, list.selectedMissionId, &MissionInfo::missionId);
    // A filter that its own list lacks leaves the menu as it was.
    if (chosen != maps_.end()) areaInfoCombobox->setData(labels, int(chosen - maps_.begin()));
}

void GroupBattleLobby::showCreate(const gc::GC_CREATE_TEAM_PANNEL& pane) {
    // Unlike a list, pane data that comes while the lobby is down or for another pane is dropped,
    // not kept for later.
    if (up_ && pane_ == PANEL_STATE_CREATE) createTeamPanel->setData(pane);
}

void GroupBattleLobby::showTeam(const gc::GC_IN_TEAM_PANNEL& pane) {
    if (up_ && pane_ == PANEL_STATE_IN) teamInfoPanel->setData(pane);
}

void GroupBattleLobby::showEnd(const gc::GC_NO_MISSION_PANNEL& pane) {
    if (up_ && pane_ == PANEL_STATE_END) battleEndPanel->setData(pane);
}

/// The first entry stands for every map, whatever its own id.
void GroupBattleLobby::pickMap(int index) {
    // While maps_ is empty nothing is sent, on the timer's ticks either.
    if (maps_.empty()) return;
    // With three maps, index 2 sends the third map's id; 0, a negative index and 3 or more send 0.
    const bool known = index > 0 && index < std::ssize(maps_);
    MultimissionCGMessage::CG_MULTI_MISSION_PANNEL(known ? maps_[std::size_t(index)].missionId : 0);
}

void GroupBattleLobby::ask() { pickMap(areaInfoCombobox->currentIndex()); }

Ref<TeamItem> GroupBattleLobby::makeRow() {
    return make<TeamItem>(Callback<void(Long)>(this, &GroupBattleLobby::join));
}

void GroupBattleLobby::fillRow(TeamItem& row, int index) { row.setData(teams_.at(std::size_t(index))); }

void GroupBattleLobby::join(Long teamId) { MultimissionCGMessage::CG_JOIN_IN_TEAM(teamId); }
