/*
 * Shows the player's own team and turns the controls into requests to the server. `build` lays out
 * three seats and hides all controls, since only the first `setData` tells whether the player
 * leads. The taps change nothing in the seats themselves: they send a message, and the pane
 * follows when `setData` is called with new team data. Start and leave share one place, of which
 * `setData` shows exactly one.
 */
#include "view/groupbattle/TeamInfo.h"

#include "components/Button.h"
#include "components/CheckBox.h"
#include "components/DeviceLook.h"
#include "components/Pick.h"
#include "lang/Texts.h"
#include "model/PlayerDataLocator.h"
#include "net/message/c2s/MultimissionCGMessage.h"
#include "net/message/s2c/MultimissionGCMessage.h"
#include "platform/text/TextField.h"
#include "shell/GameConfig.h"
#include "utils/TextStyle.h"
#include "view/common/Labels.h"
#include "view/groupbattle/MemberItemGrid.h"

namespace {

struct Look {
    Point firstSeat, seatStep;
    Point start, invite, autoStart;
    Rect hint;
    const char *buttonSkin, *inviteSkin;
    TextStyle::TextSize textSize;
    int checkSize;  // of the auto start box's label; 0 for the box's own
    int hintText, inviteText, startText, leaveText, autoText;
};
const Look phoneLook{
    .firstSeat = {0, 30},
    .seatStep = {134, 0},
    .start = {424, 24},
    .invite = {398, 88},
    .autoStart = {424, 156},
    .hint = {10, 212, 540, 28},
    .buttonSkin = "huhangstartbtn",
    .inviteSkin = "groupBattleInviteBtn",  // wide enough for "Invite randomly"
    .textSize = 20,
    .checkSize = 20,      // at the box's own 24 it runs past the pane
    .hintText = 20202,    // Invite randomly the latest passers
    .inviteText = 20203,  // Invite randomly
    .startText = 20204,   // Start
    .leaveText = 20205,   // Leave
    .autoText = 20206,    // Auto start
};
const Look tabletLook{
    .firstSeat = {6, 6},
    .seatStep = {0, 78},
    .start = {10, 320},
    .invite = {196, 240},
    .autoStart = {100, 326},
    .hint = {6, 246, 186, 40},
    .buttonSkin = "webButtonRed",
    .inviteSkin = "webButtonRed",
    .textSize = TextStyle::WEB_INFO_TEXT_SIZE,
    .checkSize = 0,
    .hintText = 10289,    // Invite randomly a recent winner
    .inviteText = 10290,  // Invite
    .startText = 10291,   // Start
    .leaveText = 10292,   // Leave
    .autoText = 10343,    // Auto Start
};
const Look& look() { return pickByTree(phoneLook, tabletLook); }

// The number of members from which the leader may start and can no longer invite; it equals the
// number of seats, `MEMBERS`.
constexpr int fullTeam = 3;

}  // namespace

void TeamInfo::build() {
    const Look& at = look();
    for (int index = 0; index < MEMBERS; ++index) {
        const MemberItemGrid::Actions actions{
            .remove = {this, [](Long charId) { MultimissionCGMessage::CG_KICK_TEAMATE(charId); }},
            .move = {this, [] { MultimissionCGMessage::CG_MOVE_TEAMATE(); }},
        };
        memberList.at(std::size_t(index)) =
            add(make<MemberItemGrid>(actions), at.firstSeat + Point{at.seatStep.x * index, at.seatStep.y * index});
    }
    const ButtonOptions buttons{.skin = at.buttonSkin};
    startBtn = add(Button::create(tr(at.startText), {this, [] { MultimissionCGMessage::CG_START_MISSION(); }}, buttons),
                   at.start);  // Start
    leaveBtn = add(Button::create(tr(at.leaveText), {this, [] { MultimissionCGMessage::CG_LEAVE_TEAM(0); }}, buttons),
                   at.start);  // Leave
    randomBtn = add(Button::create(tr(at.inviteText), {this, [] { MultimissionCGMessage::CG_RANDOM_INVITE(); }},
                                   {.skin = at.inviteSkin}),
                    at.invite);  // Invite randomly
    infoTxt = addLabel(this, tr(at.hintText), at.hint, {.size = at.textSize(), .color = 0xC8C8C8, .multiline = true});
    // The callback reads the box's state after the tick and sends it as 1 or 0.
    checkBox = add(CheckBox::create({.radio = false}, {this, &TeamInfo::autoStart}), at.autoStart);
    // White, as the box's own brown does not read on the dark pane.
    checkBox->setLabel(tr(at.autoText), at.checkSize != 0 ? at.checkSize : checkBox->labelTextSize,
                       0xFFFFFF);  // Auto start
    leaveBtn->setVisible(false);
    startBtn->setVisible(false);
    randomBtn->setVisible(false);
    infoTxt->setVisible(false);
    checkBox->setVisible(false);
}

void TeamInfo::setData(const gc::GC_IN_TEAM_PANNEL& pane) {
    const auto& members = pane.members;
    const auto& human = PlayerDataLocator::getInstance()->humanInfo;
    // The leader is the first entry of the list, and the ids are compared by their text. With an
    // empty list or before the player's data is there, the player does not count as leader and is
    // offered only the way out.
    const bool leads = !members.empty() && human && members.front().charId.toString() == human->UUID.get().toString();
    const bool full = members.size() >= fullTeam;
    leaveBtn->setVisible(!leads);
    startBtn->setVisible(leads);
    checkBox->setVisible(leads);
    // With two members the leader sees the invitation and a disabled start; with three the
    // invitation and its hint go and start is enabled.
    randomBtn->setVisible(leads && !full);
    infoTxt->setVisible(leads && !full);
    startBtn->setEnable(full);
    // A longer list than the seats shows its first three.
    for (int index = 0; index < MEMBERS; ++index) {
        const auto at = std::size_t(index);
        // Seats beyond the end of the list get none, which empties those left over from a larger
        // team. `leads` goes along because each seat decides on its own buttons.
        seat(index)->setMember(at < members.size() ? std::optional(members[at]) : std::nullopt, leads);
    }
    // The received value replaces whatever the box showed before.
    checkBox->setSelected(pane.autoStart != 0);
}

/// The box has ticked itself.
void TeamInfo::autoStart() { MultimissionCGMessage::CG_CHECK_AUTO_START(checkBox->selected() ? 1 : 0); }
