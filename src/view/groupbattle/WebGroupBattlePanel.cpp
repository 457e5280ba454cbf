/*
 * Frames the group battle lobby for the tablet: it supplies positions, skins and text ids in
 * lobbyLook and leaves the teams and panes to GroupBattleLobby. The panel passes on opening,
 * closing and clearing, and willShow and didShow together decide whether a show is a real opening.
 */
#include "view/groupbattle/WebGroupBattlePanel.h"

#include "components/DeviceLook.h"
#include "lang/Texts.h"
#include "utils/TextStyle.h"
#include "view/common/Labels.h"
#include "view/groupbattle/GroupBattleLobby.h"

namespace {

const GroupBattleLobby::Look lobbyLook{
    .header = {24, 48, 200, 22},
    .noTeam = {20, 200, 400, 22},
    .list = {.step = {0, 62}, .view = {396, 318}},
    .listAt = {22, 74},
    .menu = {24, 404},
    .fastJoin = {330, 402},
    .panes = {452, 52},
    .menuLimit = 3,
    .buttonSkin = "webButtonRed",
    .fastJoinSize = {90, 30},  // wide enough for "Fast Join" at the size of "Create"
    .textSize = TextStyle::WEB_INFO_TEXT_SIZE,
    .headerText = 10275,    // Teams
    .noTeamText = 10276,    // No team
    .fastJoinText = 10277,  // Fast Join
};
constexpr Rect teamsFrame{16, 44, 412, 400}, paneFrame{440, 44, 302, 400};

}  // namespace

WebGroupBattlePanel::WebGroupBattlePanel() : BasePanel(PanelType::PANEL_GROUP_BATTLE, false) { ins = this; }

bool WebGroupBattlePanel::opensNow() { return GroupBattleLobby::opensNow(); }

void WebGroupBattlePanel::initPanel() {
    initBackground("web760_460PanelBg");
    setTitle(tr(10274));  // Group Negotiation
    showCloseBtn();
    addFrame(this, "webBlackRectBg", teamsFrame);
    addFrame(this, "webBlackRectBg", paneFrame);
    lobby = add(make<GroupBattleLobby>(lobbyLook));
}

/// Shown again, it goes on as it was.
void WebGroupBattlePanel::willShow() { wasShown_ = inShow(); }

// The lobby is opened only if the panel was hidden as the show began and is on screen after it. A
// repeated show, or one that did not come about, leaves the lobby's state alone.
void WebGroupBattlePanel::didShow() {
    if (!wasShown_ && inShow()) lobby->opened();
}

void WebGroupBattlePanel::didClose() { lobby->closed(); }

void WebGroupBattlePanel::clear() { lobby->clear(); }
