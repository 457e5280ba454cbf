/*
 * Draws one row of a list of teams: map and level, member count, rewards, leader, and either a
 * join button or a status text. `build` creates the parts empty, and `setData` may then fill the
 * same row again and again. It keeps a copy of the team, from which the join button takes the id.
 * The team's status alone decides between button, text and outline.
 */
#include "view/groupbattle/TeamItem.h"

#include <fmt/format.h>

#include "components/Button.h"
#include "components/DeviceLook.h"
#include "components/Pick.h"
#include "lang/Texts.h"
#include "platform/display/Shape.h"
#include "platform/text/Markup.h"
#include "platform/text/TextField.h"
#include "shell/GameConfig.h"
#include "utils/Joins.h"
#include "utils/StringUtil.h"
#include "utils/TextStyle.h"
#include "view/common/Labels.h"

namespace {

struct Look {
    const char* ground;
    Size size;
    Rect map, members, rewards, leader, status;
    Point join;
    const char* joinSkin;
    TextStyle::TextSize textSize;
    // Text ids.
    int level, membersCaption, rewardsCaption, leaderCaption, joinText, joined, closed;
    bool mapFirst;  // the map before its level
    Color ownTeam;  // the outline of the player's own team
};
const Look phoneLook{
    .ground = "blueRect",
    .size = {548, 100},
    .map = {14, 4, 380, 24},
    .members = {14, 28, 380, 24},
    .rewards = {14, 52, 380, 24},
    .leader = {14, 74, 380, 24},
    .status = {410, 32, 124, 30},
    .join = {428, 28},
    .joinSkin = "buttonshortRed",
    .textSize = 19,
    .level = 20197,           // Lv
    .membersCaption = 20192,  // Mem.:
    .rewardsCaption = 20193,  // Reward:
    .leaderCaption = 20194,   // Leader:
    .joinText = 20196,        // Join
    .joined = 20198,          // Joined
    .closed = 20199,          // Unavailable
    .mapFirst = true,
    .ownTeam = 0xFF6600,
};
const Look tabletLook{
    .ground = "blueRect",
    .size = {396, 58},
    .map = {8, 30, 150, 22},
    .members = {200, 6, 100, 22},
    .rewards = {160, 30, 150, 22},
    .leader = {8, 6, 190, 22},
    .status = {306, 16, 88, 24},
    .join = {314, 14},
    .joinSkin = "webbuttonshortRed",
    .textSize = TextStyle::WEB_INFO_TEXT_SIZE,
    .level = 10284,           // Lv
    .membersCaption = 10279,  // Mem.
    .rewardsCaption = 10281,  // Rw:
    .leaderCaption = 10278,   // Leader:
    .joinText = 10283,        // Join
    .joined = 10285,          // Joined
    .closed = 10286,          // Can't join it
    .mapFirst = false,
    .ownTeam = 0xFF6500,
};
const Look& look() { return pickByTree(phoneLook, tabletLook); }

constexpr Color rewardColor = 0x00FF00;
constexpr int ownTeamLine = 2, ownTeamCorner = 10;
// Compared with the `teamStatus` of the team data, so the values have to match those that the data
// carries.
enum Status { Open = 0, Joined = 1, Closed = 2 };

/// "100 Gold , 5 Diamond", "100金币 , 5钻石".
std::string prizes(const std::vector<MoneyPrizeInfo>& list) {
    std::string text;
    for (const MoneyPrizeInfo& prize : list) {
        // The separator goes in front of each prize but the first; an empty list gives an empty
        // string.
        if (!text.empty()) text += " , ";
        text += Joins::words(std::to_string(prize.moneyNum), StringUtil::getMoneyTypeName(prize.moneyType));
    }
    return text;
}

}  // namespace

void TeamItem::build() {
    const Look& at = look();
    addFrame(this, at.ground, {0, 0, at.size.width, at.size.height});
    // The outline is drawn once, at the size of the row, and `setData` only shows or hides it.
    ownTeam_ = add(make<Shape>());
    ownTeam_->graphics()
        .lineStyle(ownTeamLine, at.ownTeam)
        .drawRoundRect(0, 0, at.size.width, at.size.height, ownTeamCorner);
    const Label text{.size = at.textSize(), .color = 0xFFFFFF};
    map_ = addLabel(this, "", at.map, text);
    members_ = addLabel(this, "", at.members, text);
    // This field alone takes markup, as its caption and its prizes differ in colour.
    rewards_ = addLabel(this, "", at.rewards, {.size = at.textSize(), .color = 0xFFFFFF, .markup = true});
    leader_ = addLabel(this, "", at.leader, text);
    status_ = addLabel(this, "", at.status, {.size = at.textSize(), .color = 0xFFE08A, .align = Align::Center});
    // The id is read at the tap, so a row that has been filled again joins the team it shows now.
    joinButton = add(Button::create(tr(at.joinText), {this, [this] { join_(team_.teamId); }}, {.skin = at.joinSkin}),
                     at.join);  // Join
}

void TeamItem::setData(const MissionTeamInfo& team) {
    const Look& at = look();
    // The copy keeps the id available to the join button after the caller's data is gone.
    team_ = team;
    const std::string level = tr(at.level) + std::to_string(team.missionLevel);                                // Lv
    // For a map "Harbour" of level 12 the phone shows "Harbour Lv12"; the tablet puts its map
    // caption first, then "Lv12 Harbour".
    map_->setText(at.mapFirst ? team.missionName + " " + level : tr(10280) + level + " " + team.missionName);  // Map:
    // Members present over places in all: two of three gives "2/3" after the caption.
    members_->setText(fmt::format("{}{}/{}", tr(at.membersCaption), team.teamMateNum, team.positionNum));      // Mem.
    // Caption and prizes are escaped before they are joined, so that a special character in a text
    // is shown and not read as markup; the colour is added outside the escaped part.
    rewards_->setMarkup(escapeMarkup(tr(at.rewardsCaption)) +
                        colored(escapeMarkup(prizes(team.moneyPirzeList)), rewardColor));  // Reward:
    leader_->setText(tr(at.leaderCaption) + team.leadName);                                // Leader:
    joinButton->setVisible(team.teamStatus == Open);
    // An open team gets an empty text, as the join button stands in that place. A status outside
    // the three shows neither button, text nor outline.
    status_->setText(team.teamStatus == Joined ? tr(at.joined) : team.teamStatus == Closed ? tr(at.closed) : "");
    ownTeam_->setVisible(team.teamStatus == Joined);
}
