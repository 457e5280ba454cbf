/*
 * Builds the player's team panel and sends a client message for each button and for the check box.
 * setMyArmyList stores the leader flag and the members from the server's message, then sets the
 * number of rows and shows the controls that fit the player's role. The list gets its rows from
 * makeRow and their contents from fillRow, which reads that stored state. The click handlers
 * change nothing here, they only send, so the view follows the next server message.
 */
#include "view/tvtwar/MyArmyPanel.h"

#include <algorithm>
#include <array>

#include "components/Button.h"
#include "components/CheckBox.h"
#include "components/DeviceLook.h"
#include "components/Pick.h"
#include "lang/Texts.h"
#include "net/message/c2s/TvtwarCGMessage.h"
#include "net/message/s2c/TvtwarGCMessage.h"
#include "shell/GameConfig.h"
#include "utils/TextStyle.h"
#include "view/common/Labels.h"
#include "view/tvtwar/TeamMemberItem.h"

namespace {

struct Look {
    Point list;
    double rowGap;
    Point autoMatch, dismiss, deploy, others, match, exit;
    Rect area;
    const char *buttonSkin, *matchSkin;
    TextStyle::TextSize textSize;
};
// The phone's Exit lies over Deploy, which a member cannot reach.
const Look phoneLook{
    .list = {20, 18},
    .rowGap = 8,
    .autoMatch = {24, 474},
    .dismiss = {20, 526},
    .deploy = {170, 526},
    .others = {320, 526},
    .match = {460, 450},
    .exit = {170, 526},
    .area = {0, 0, 600, 600},
    .buttonSkin = "huhangstartbtn",
    .matchSkin = "battle3v3Pipei",
    .textSize = 24,
};
// Exit at {14, 302} takes almost the same place as Auto match at {14, 306}, so setMyArmyList must
// not show both.
const Look tabletLook{
    .list = {12, 12},
    .rowGap = 6,
    .autoMatch = {14, 306},
    .dismiss = {150, 302},
    .deploy = {250, 302},
    .others = {350, 302},
    .match = {510, 270},
    .exit = {14, 302},
    .area = {0, 0, 620, 370},
    .buttonSkin = "webButtonRed",
    .matchSkin = "webBattle3v3Pipei",
    .textSize = TextStyle::WEB_INFO_TEXT_SIZE,  // at the check box's 24 "Auto match" runs under Dismiss
};
const Look& look() { return pickByTree(phoneLook, tabletLook); }

}  // namespace

Rect MyArmyPanel::area() { return look().area; }

void MyArmyPanel::build() {
    const Look& at = look();
    // The row pitch is the row's height plus the gap: on the tablet 78 + 6 = 84, so three rows
    // start at 12, 96 and 180 and end at 258, above Match at 270.
    const Size row = TeamMemberItem::size();
    members = add(
        RowList<TeamMemberItem>::create({.step = {0, row.height + at.rowGap}},
                                        {.make = {this, &MyArmyPanel::makeRow}, .fill = {this, &MyArmyPanel::fillRow}}),
        at.list);
    const ButtonOptions button{.skin = at.buttonSkin};
    autoMatch =
        add(CheckBox::create({.radio = false},
                             {this, [this] { TvtwarCGMessage::CG_TVT_AUTO_MATCH(autoMatch->selected() ? 1 : 0); }}),
            at.autoMatch);
    autoMatch->setLabel(tr(20108), at.textSize(), 0xFFFFFF);  // Auto match
    dismiss = add(Button::create(tr(20105), {this, [] { TvtwarCGMessage::CG_CANCEL_TEAM(); }}, button),
                  at.dismiss);  // Dismiss
    deploy = add(Button::create(tr(20106), {this, [] { TvtwarCGMessage::CG_CHANGE_TEAM_ARRAY_PANNEL(); }}, button),
                 at.deploy);  // Deploy
    others = add(Button::create(tr(20107), {this, [] { TvtwarCGMessage::CG_OTHER_TEAM_LIST(); }}, button),
                 at.others);  // Others
    match = add(Button::create("", {this, [] { TvtwarCGMessage::CG_MATCH(); }}, {.skin = at.matchSkin}), at.match);
    exit = add(Button::create(tr(20109), {this, [] { TvtwarCGMessage::CG_TVT_LEAVE_TEAM(); }}, button),
               at.exit);  // Exit
    // Match is left out, as its label is empty.
    const std::array<Button*, 4> buttons{dismiss.get(), deploy.get(), others.get(), exit.get()};
    Button::shareLabelSize(buttons);
}

void MyArmyPanel::setMyArmyList(const gc::GC_SHOW_MY_TEAM_PANEL& team) {
    mIsLeader = team.isLeader != 0;
    // Copies at most ITEM_MAX members, so from a list of five the first three stay; a shorter list
    // is taken whole.
    members_.assign(team.members.begin(),
                    team.members.begin() + std::min<std::ptrdiff_t>(std::ssize(team.members), ITEM_MAX));
    // fillRow reads members_ and mIsLeader, so both are set before the list is told to show rows.
    members->setCount(int(members_.size()));
    autoMatch->setVisible(mIsLeader);
    dismiss->setVisible(mIsLeader);
    match->setVisible(mIsLeader);
    exit->setVisible(!mIsLeader);
    autoMatch->setSelected(team.autoMatch == 1);
}

Ref<TeamMemberItem> MyArmyPanel::makeRow() { return make<TeamMemberItem>(); }

void MyArmyPanel::fillRow(TeamMemberItem& row, int index) {
    row.setMemberData(members_.at(std::size_t(index)), mIsLeader);
}
