/*
 * Puts the shared lobby into a phone screen and passes the face's life cycle on to it. initFace
 * lays the background, title and two frames first and adds the lobby after them; from then on
 * afterShow starts the lobby's refresh, didLeave stops it, and clear resets it without a leave
 * message.
 */
#include "view/groupbattle/GroupBattleFace.h"

#include "components/Button.h"
#include "lang/Texts.h"
#include "shell/GameConfig.h"
#include "view/common/Labels.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/links/Doors.h"
#include "view/groupbattle/GroupBattleLobby.h"

namespace {

// The lobby keeps a reference to this look, not a copy, so it has to live at namespace scope and
// outlast the face.
const GroupBattleLobby::Look lobbyLook{
    .header = {48, 130, 300, 32},
    .noTeam = {40, 300, 560, 32},
    .list = {.step = {0, 106}, .view = {548, 300}},
    .listAt = {46, 168},
    .menu = {48, 486},
    .fastJoin = {470, 480},
    .panes = {40, 584},
    .menuLimit = 5,
    .buttonSkin = "huhangstartbtn",
    .fastJoinSize = {},
    .textSize = 22,
    .headerText = 20189,    // Teams
    .noTeamText = 20190,    // No team yet
    .fastJoinText = 20191,  // Fast join
};
constexpr Rect upperHalf{30, 120, 580, 430}, lowerHalf{30, 566, 580, 262};

}  // namespace

GroupBattleFace::GroupBattleFace() : BaseFace(FaceType::FACE_GROUP_BATTLE_PHONE) { ins = this; }

bool GroupBattleFace::opensNow() { return GroupBattleLobby::opensNow(); }

void GroupBattleFace::initFace() {
    initBg();
    setTitle(tr(20188));  // Group Negotiation
    addFrame(this, "blackRectBg", upperHalf);
    addFrame(this, "blackRectBg", lowerHalf);
    lobby = add(make<GroupBattleLobby>(lobbyLook));
    showBackBtn({this, &GroupBattleFace::goBack});
    GameConfig::resetRect(this);
    showFaceUpDown();
}

/// Back lets the background go.
void GroupBattleFace::willEnter(bool forward) {
    // goBack disposes of the centre background, so a forward entry makes it anew.
    if (forward) initBg();
}

void GroupBattleFace::afterShow() {
    BaseFace::afterShow();
    lobby->opened();
}

void GroupBattleFace::didLeave() { lobby->closed(); }

void GroupBattleFace::clear() { lobby->clear(); }

void GroupBattleFace::goBack() {
    Doors::home();
    disposePanelCenterBg();
}
