/*
 * Lists the open teams and sends the player's requests: to join, to create, to see the own team or
 * the ranking. setArmyList takes in a list from the server and sets which buttons show. A timer
 * that ticks once asks for the next list; open starts it, while close and Create team stop it.
 * asked_ is true from that ask until a list comes or forgetAsk is called.
 */
#include "view/tvtwar/ArmyListPanel.h"

#include <algorithm>
#include <vector>

#include "components/Button.h"
#include "components/DeviceLook.h"
#include "components/Pick.h"
#include "lang/Texts.h"
#include "net/message/c2s/TvtwarCGMessage.h"
#include "net/message/s2c/TvtwarGCMessage.h"
#include "platform/text/Markup.h"
#include "platform/text/TextField.h"
#include "shell/GameConfig.h"
#include "utils/TextStyle.h"
#include "view/common/Labels.h"
#include "view/tvtwar/ArmyItem.h"

namespace {

struct Look {
    Point list;
    double rowGap;
    double listHeight;
    Rect points;
    // createTeam and myTeam have the same place in both looks, as setArmyList shows just one of
    // them.
    Point fastJoin, createTeam, myTeam, rank;
    const char* buttonSkin;
    Size buttonSize;  // 0 on a side keeps the skin's
    bool rankIsLink;  // an underlined text rather than a button
    TextStyle::TextSize textSize;
};
// Three rows fit the view: 3 * 130 and two gaps of 12 make 414 of the 420.
const Look phoneLook{
    .list = {20, 20},
    .rowGap = 12,
    .listHeight = 420,
    .points = {20, 470, 260, 34},
    .fastJoin = {20, 520},
    .createTeam = {200, 520},
    .myTeam = {200, 520},
    .rank = {410, 520},
    .buttonSkin = "huhangstartbtn",
    .buttonSize = {170, 52},  // wide enough for "Create team" at the buttons' size
    .rankIsLink = false,
    .textSize = 24,
};
// The view is three whole steps high: 3 * (78 + 6) = 252.
const Look tabletLook{
    .list = {12, 12},
    .rowGap = 6,
    .listHeight = 252,
    .points = {12, 276, 200, 22},
    .fastJoin = {12, 304},
    .createTeam = {130, 304},
    .myTeam = {130, 304},
    .rank = {520, 308},
    .buttonSkin = "webButtonRed",
    .buttonSize = {110, 30},  // wide enough for "Create team" at the buttons' size
    .rankIsLink = true,
    .textSize = TextStyle::WEB_INFO_TEXT_SIZE,
};
const Look& look() { return pickByTree(phoneLook, tabletLook); }

constexpr Color linkColor = 0x66CCFF;

}  // namespace

void ArmyListPanel::build() {
    const Look& at = look();
    const Size row = ArmyItem::size();
    teams = add(
        RowList<ArmyItem>::create({.step = {0, row.height + at.rowGap}, .view = {row.width, at.listHeight}},
                                  {.make = {this, &ArmyListPanel::makeRow}, .fill = {this, &ArmyListPanel::fillRow}}),
        at.list);
    points = addLabel(this, "", at.points, {.size = at.textSize(), .color = 0xFFF100});
    const ButtonOptions button{.skin = at.buttonSkin, .stretch = at.buttonSize};
    fastJoin = add(Button::create(tr(20096), {this, [] { TvtwarCGMessage::CG_QUICK_JOIN_TEAM(); }}, button),
                   at.fastJoin);                // Fast join
    createTeam = add(Button::create(tr(20095),  // Create team
                                    {this,
                                     [this] {
                                         // Drops the ask that waits, so the timer does not send
                                         // for the list after the player has asked for a team.
                                         refresh_.reset();
                                         TvtwarCGMessage::CG_CREATE_TEAM();
                                     }},
                                    button),
                     at.createTeam);  // Create team
    myTeam = add(Button::create(tr(20097), {this, [] { TvtwarCGMessage::CG_MY_TEAM_PANNEL(); }}, button),
                 at.myTeam);  // My Team
    if (at.rankIsLink) {
        // The label reads its text as markup, so the translated words are escaped before the
        // colour and the link go round them.
        rankLink = addLabel(this, linked("rank", colored(escapeMarkup(tr(20094)), linkColor)), {at.rank.x, at.rank.y},
                            {.size = at.textSize(), .touchable = true, .markup = true});  // Pts Rank
        rankLink->linkActivated.connect(this, [](const std::string&) { TvtwarCGMessage::CG_TVT_SCORE_RANK(); });
    } else {
        rankButton = add(Button::create(tr(20094), {this, [] { TvtwarCGMessage::CG_TVT_SCORE_RANK(); }}, button),
                         at.rank);  // Pts Rank
    }
    // None of the row's labels reads smaller than its neighbours.
    std::vector<Button*> buttons{fastJoin.get(), createTeam.get(), myTeam.get()};
    // Empty on the tablet, where a link stands in for the button.
    if (rankButton) buttons.push_back(rankButton.get());
    Button::shareLabelSize(buttons);
    refresh_.ticked.connect(this, [this] {
        // Marked before the message goes, so a list that follows clears the mark and not the other
        // way round.
        asked_ = true;
        TvtwarCGMessage::CG_OTHER_TEAM_LIST();
    });
}

// The timer is left alone here: it takes a call of open to set the next ask going.
void ArmyListPanel::setArmyList(const gc::GC_SHOW_TEAM_LIST_PANEL& list) {
    asked_ = false;
    mInTeam = list.inTeam != 0;
    points->setText(tr(20098) + std::to_string(list.score));  // My Pts:
    // A list of 25 teams keeps its first 20, and a shorter one is taken whole. teams_ is replaced
    // before the count is set, because fillRow reads the rows' data from it.
    teams_.assign(list.teams.begin(), list.teams.begin() + std::min<std::ptrdiff_t>(std::ssize(list.teams), ITEM_MAX));
    teams->setCount(int(teams_.size()));
    fastJoin->setVisible(!mInTeam);
    createTeam->setVisible(!mInTeam);
    myTeam->setVisible(mInTeam);
}

// The reset makes a wait already under way start over, so the ask comes a full three seconds after
// the latest call.
void ArmyListPanel::open() {
    setVisible(true);
    refresh_.reset();
    refresh_.start();
}

// An ask already sent stays marked in asked_; only the waiting one is dropped.
void ArmyListPanel::close() {
    setVisible(false);
    refresh_.reset();
}

// The row supplies its own team's id, so this callback need not know the row's index.
Ref<ArmyItem> ArmyListPanel::makeRow() {
    return make<ArmyItem>(Callback<void(Long)>(this, [](Long teamId) { TvtwarCGMessage::CG_JOIN_TEAM(teamId); }));
}

// The index must be below the size of teams_; at() throws for a larger one.
void ArmyListPanel::fillRow(ArmyItem& row, int index) { row.setArmyData(teams_.at(std::size_t(index))); }
