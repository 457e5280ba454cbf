/*
 * Draws the player's team as a short list of member rows and a block with the team's figures and
 * commands. build makes every control once and hides those that depend on the team's data;
 * setMyArmyData then stores the members, refills the rows and decides by leadership, stage and
 * switches what shows. The rows read members_ and mIsLeader through the fill callback, so both
 * must be current before the row count is set. Where the block folds, fitInfo comes last, since it
 * measures what is visible. The commands go out as messages, and nothing on the panel changes
 * until new data comes in.
 */
#include "view/tvtwar/KuaFuMyArmyPanel.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "components/Button.h"
#include "components/GameImage.h"
#include "components/Pick.h"
#include "components/Pictures.h"
#include "lang/Texts.h"
#include "model/Battle3v3Model.h"
#include "model/PlayerDataLocator.h"
#include "net/message/c2s/SummitpkCGMessage.h"
#include "platform/display/Bitmap.h"
#include "platform/text/Markup.h"
#include "platform/text/TextField.h"
#include "resource/PathProxy.h"
#include "shell/GameConfig.h"
#include "utils/StringUtil.h"
#include "view/common/Labels.h"
#include "view/common/menus/PlayerDetails.h"
#include "view/tvtwar/KuaFuLookSwitch.h"

namespace {

// Places from head to remove are measured in a member's row, those from badge to verify in the
// team's block, and the rest in the panel. A button moved to another parent therefore needs new
// numbers.
struct Look {
    const char *ground, *headFrame, *kickSkin, *buttonSkin, *rowButtonSkin, *infoGround;
    Size chooseSize;  // 0 on a side keeps the skin's
    Size row;
    double rowStep;
    Rect head, name, level, secretaries;
    Point choose, remove;
    Point rowsAt;
    bool folds;  // the team's block under a toggle
    Point toggle;
    double toggleLabelShift;              // to the left, so that the label ends before the toggle's arrow
    Rect info;                            // the block; where it folds, as high as its buttons need
    double infoFoot;                      // under its lowest button, where it folds
    Rect badge, teamName, points, rank;   // in the block
    Point dismiss, deploy, exit, verify;  // in the block
    Point others, report, lookAt;
    Rect warning;
    KuaFuLookSwitch::Look lookSwitch;
    int textSize;
};
// The block starts at the same point as the rows, {20, 70}, and so lies over them when it is
// unfolded. Its height of 0 is a placeholder that fitInfo replaces. dismiss and exit share {20,
// 140}, which works because a leader sees only the first and a member only the second.
const Look phoneLook{
    .ground = "blueRect",
    .headFrame = "touxiang",
    .kickSkin = "groupBattleRemoveMemberBtn",
    .buttonSkin = "huhangstartbtn",
    .rowButtonSkin = "huhangstartbtn",
    .infoGround = "missionLoadingBg",
    .chooseSize = {210, 44},  // wide enough for "Choose secretary" at the row's size
    .row = {560, 122},
    .rowStep = 128,
    .head = {14, 15, 92, 92},
    .name = {120, 8, 380, 32},
    .level = {120, 46, 200, 32},
    .secretaries = {120, 84, 430, 32},
    .choose = {338, 38},
    .remove = {504, 6},
    .rowsAt = {20, 70},
    .folds = true,
    .toggle = {20, 10},
    .toggleLabelShift = 15,
    .info = {20, 70, 560, 0},
    .infoFoot = 20,
    .badge = {20, 20, 90, 90},
    .teamName = {130, 20, 400, 32},
    .points = {130, 56, 400, 32},
    .rank = {130, 92, 400, 32},
    .dismiss = {20, 140},
    .deploy = {160, 140},
    .exit = {20, 140},
    .verify = {20, 206},
    .others = {20, 470},
    .report = {170, 470},
    .lookAt = {320, 470},
    .warning = {20, 536, 540, 32},
    .lookSwitch = {.isLink = false,
                   .qualifiedText = 20234,  // Qualified
                   .rankText = 20233},      // Pts Rank
    .textSize = 22,
};
// Here the block stands to the right of the rows, which end at 12 + 400 = 412 while it begins at
// 424. Nothing folds, so its height of 250 is final and the toggle's fields stay unused.
const Look tabletLook{
    .ground = "webBlueRect",
    .headFrame = "webEmployeeHeadBg",
    .kickSkin = "webGroupBattleRemoveMemberBtn",
    .buttonSkin = "webButtonRed",
    .rowButtonSkin = "webCommerceLittleBtnBg",
    .infoGround = "missionLoadingBg",
    .chooseSize = {132, 24},  // wide enough for "Choose secretary" at the row's size
    .row = {400, 78},
    .rowStep = 84,
    .head = {6, 6, 66, 66},
    .name = {84, 4, 250, 22},
    .level = {84, 28, 150, 22},
    .secretaries = {84, 52, 300, 22},
    .choose = {262, 26},
    .remove = {368, 4},
    .rowsAt = {12, 12},
    .folds = false,
    .toggle = {},
    .toggleLabelShift = 0,
    .info = {424, 12, 180, 250},
    .infoFoot = 0,
    .badge = {60, 10, 60, 60},
    .teamName = {10, 76, 160, 20},
    .points = {10, 98, 160, 20},
    .rank = {10, 120, 160, 20},
    .dismiss = {10, 150},
    .deploy = {94, 150},
    .exit = {10, 150},
    .verify = {10, 190},
    .others = {12, 272},
    .report = {100, 272},
    .lookAt = {200, 278},
    .warning = {290, 278, 300, 22},
    .lookSwitch = {.isLink = true,
                   .qualifiedText = 20236,  // Qualified
                   .rankText = 20235},      // Celebs
    .textSize = 13,
};
// Both looks live as long as the program. That matters because KuaFuLookSwitch keeps a reference
// to the lookSwitch inside the chosen one.
const Look& look() { return pickByTree(phoneLook, tabletLook); }

constexpr Color leaderColor = 0xFFF100, memberColor = 0xFFFFFF, warningColor = 0xFF3333;

// Compares the two ids by their text. While humanInfo is not there yet, no id counts as the
// player's.
bool isPlayer(const Long& id) {
    const auto& human = PlayerDataLocator::getInstance()->humanInfo;
    return human && human->UUID.get().toString() == id.toString();
}

}  // namespace

void KuaFuMemberItem::build() {
    const Look& at = look();
    addFrame(this, at.ground, {0, 0, at.row.width, at.row.height});
    addPicture(this, at.headFrame, at.head.topLeft())->setSize(at.head.width, at.head.height);
    // The portrait is inset by 4 on each side, so that the frame shows around it: a head of 92
    // leaves a picture of 84, one of 66 a picture of 58.
    head_ = add(make<GameImage>(), at.head.topLeft() + Point{4, 4});
    head_->setSize(at.head.width - 8, at.head.height - 8);
    name = addLabel(this, "", at.name, {.size = at.textSize, .touchable = true, .markup = true});
    name->linkActivated.connect(this, [this](const std::string&) { nameTapped(); });
    level = addLabel(this, "", at.level, {.size = at.textSize});
    // The quality colours keep a dark edge on the blue card.
    secretaries = addLabel(this, "", at.secretaries, {.size = at.textSize, .markup = true});
    // The request carries no member id, which is why setMemberData shows this button only on the
    // player's own row.
    chooseSecretary = add(Button::create(tr(20237), {this, [] { SummitpkCGMessage::CG_SUMMITPK_SEC_PANNEL(); }},
                                         {.skin = at.rowButtonSkin, .stretch = at.chooseSize}),
                          at.choose);  // Choose secretary
    // The id is read from mData at the tap, not when the button is made, so a row that is filled
    // again removes the member it shows now.
    remove = add(
        Button::create("", {this, [this] { SummitpkCGMessage::CG_OUTSTER(mData.roleUUID); }}, {.skin = at.kickSkin}),
        at.remove);
}

// Sets every part of the row anew, since a row may have shown another member before. remove and
// chooseSecretary never show together: the first needs a row that is not the player's, the second
// needs the player's own.
void KuaFuMemberItem::setMemberData(const KuaFuMember& member, bool playerLeads) {
    const Look& at = look();
    mData = member;
    const bool leader = member.leaderOrNot == 1, own = isPlayer(member.roleUUID);
    const Color ink = leader ? leaderColor : memberColor;
    head_->setImagePath(PathProxy::getSecretaryHeadPath(member.summitPKMemberPhotoId));
    // Only the name is inside the link; the role before it is plain text. The name is escaped
    // before it is wrapped, so that characters of it that look like markup are shown as letters.
    name->setMarkup(
        colored(escapeMarkup(tr(leader ? 20100 : 20101)) + " " + linked("member", escapeMarkup(member.name)),
                ink));                                         // Leader, Mem.
    level->setText(tr(20102) + std::to_string(member.level));  // Lv
    level->setTextColor(ink);
    std::string line = colored(escapeMarkup(tr(20103)), memberColor);  // Secretary
    for (const auto& one : member.summitPKMemberSecteryList)
        line += StringUtil::getMingGeQualityName(one.quality, escapeMarkup(one.secteryName), at.textSize) + " ";
    // The caption stands in either case, followed by the names, each with a blank after it, or by
    // the word for none.
    if (member.summitPKMemberSecteryList.empty()) line += colored(escapeMarkup(tr(20104)), memberColor);  // None
    secretaries->setMarkup(line);
    chooseSecretary->setVisible(own);
    remove->setVisible(playerLeads && !own);
}

// A tap on the player's own name does nothing; the details are asked for other members only.
void KuaFuMemberItem::nameTapped() {
    if (isPlayer(mData.roleUUID)) return;
    PlayerDetails::ask(mData.roleUUID, {});
}

void KuaFuMyArmyPanel::build() {
    const Look& at = look();
    // The fill callback runs with indices below the list's count, and at() throws for an index
    // past members_. The count must therefore never exceed the size of members_, which
    // setMyArmyData ensures by taking one from the other.
    members = add(RowList<KuaFuMemberItem>::create(
                      {.step = {0, at.rowStep}},
                      {.make = {this, [] { return make<KuaFuMemberItem>(); }},
                       .fill = {this, [this](KuaFuMemberItem& row,
                                             int i) { row.setMemberData(members_.at(std::size_t(i)), mIsLeader); }}}),
                  at.rowsAt);
    const ButtonOptions button{.skin = at.buttonSkin};
    others = add(Button::create(tr(20227), {this, [] { SummitpkCGMessage::CG_OTHER_TEAM(); }}, button),
                 at.others);  // Others
    report = add(Button::create(tr(20229), {this, [] { SummitpkCGMessage::CG_MY_TEAM_BATTLE_REPORT(); }}, button),
                 at.report);  // Report
    // The switch takes its own copy of the button options, so the local `button` may end with
    // build; the look is kept by reference.
    lookSwitch = add(make<KuaFuLookSwitch>(at.lookSwitch, button), at.lookAt);
    warning = addLabel(this, tr(20228), at.warning, {.size = at.textSize, .color = warningColor});  // didn't register
    // The team's block, over the rows where it folds.
    info = add(make<Sprite>(), at.info.topLeft());
    // The ground is added to the block first, so that the badge, the texts and the buttons lie
    // above it.
    infoFrame = addFrame(info, at.infoGround, {0, 0, at.info.width, at.info.height});
    badge = info->add(make<GameImage>(), at.badge.topLeft());
    badge->setSize(at.badge.width, at.badge.height);
    const Label text{.size = at.textSize, .color = 0xFFFFFF};
    teamName = addLabel(info, "", at.teamName, text);
    points = addLabel(info, "", at.points, text);
    rank = addLabel(info, "", at.rank, text);
    dismiss = info->add(Button::create(tr(20223), {this, [] { SummitpkCGMessage::CG_DISSOLVE_TEAM(); }}, button),
                        at.dismiss);  // Dismiss
    deploy = info->add(
        Button::create(tr(20224), {this, [] { SummitpkCGMessage::CG_SUMMIT_CHANGE_TEAM_ARRAY_PANNEL(); }}, button),
        at.deploy);  // Deploy
    exit = info->add(Button::create(tr(20225), {this, [] { SummitpkCGMessage::CG_EXIT_TEAM(); }}, button),
                     at.exit);  // Exit
    verify = info->add(Button::create(tr(20226), {this, [] { SummitpkCGMessage::CG_APPLAY_PANAL(); }}, button),
                       at.verify);  // Verify
    if (at.folds) {
        // The toggle flips the block's visibility and nothing else. The data goes on filling the
        // block while it is folded, so it is up to date when it opens.
        toggle = add(Button::create(tr(20221), {this, [this] { info->setVisible(!info->visible()); }},
                                    {.skin = "kuafu3v3TeamInfoDrop"}),
                     at.toggle);  // Drop down to check team info
        toggle->labelOffset = {-at.toggleLabelShift, 0};
        info->setVisible(false);
    }
    // Until the first data arrives it is unknown whether the player leads, so neither dismiss nor
    // exit shows. deploy is left out of the list: it stays visible for leader and member alike.
    for (Node* hidden : std::initializer_list<Node*>{report, warning, dismiss, exit, verify}) hidden->setVisible(false);
    fitInfo();
}

/// The folding block ends under the buttons that it shows: the leader's, with Verify under the first row, is the
/// taller. Its edge cuts nothing of the rows that it lies over, neither a line nor a row's button such as the remove
/// mark: it reaches to the foot of what it would cross, and again past what that foot then crosses.
void KuaFuMyArmyPanel::fitInfo() {
    const Look& at = look();
    if (!at.folds) return;
    // The lowest visible button gives the start. For a member that is the row at 140, for a leader
    // verify at 206, in each case plus the button's height and the margin of 20.
    double foot = 0;
    for (const Button* button : {dismiss.get(), deploy.get(), exit.get(), verify.get()})
        if (button->visible()) foot = std::max(foot, button->y() + button->height());
    foot += at.infoFoot;
    // Hidden parts are skipped, because an edge through them cuts nothing. The boxes are taken in
    // the block's own coordinates, the same in which foot is measured.
    std::vector<Rect> crossed;
    for (int i = 0; i < members->count(); ++i) {
        const KuaFuMemberItem& row = *members->row(i);
        for (const Node* part : std::initializer_list<const Node*>{
                 row.name.get(), row.level.get(), row.secretaries.get(), row.remove.get(), row.chooseSecretary.get()})
            if (part->visible()) crossed.push_back(part->boundsIn(info.get()));
    }
    // One pass is not enough, since a moved foot may cross a box that was already checked. Say
    // foot is 266 and the third row is the player's own, starting at 256: its name at 264 to 296
    // moves foot to 296, the choose button at 294 to 338 then moves it to 338, and the secretaries
    // at 340 stay clear. The loop ends because foot only grows and each box can move it just once.
    for (bool moved = true; moved;) {
        moved = false;
        for (const Rect& box : crossed) {
            // Both comparisons are strict: an edge that only touches the top or the bottom of a
            // box does not cut it.
            if (box.y < foot && foot < box.bottom()) {
                foot = box.bottom();
                moved = true;
            }
        }
    }
    infoFrame->setHeight(foot);
}

void KuaFuMyArmyPanel::setMyArmyData(const KuaFuOwnTeam& team) {
    badge->setImagePath(PathProxy::getKuafu3v3DuiHui(team.badge));
    teamName->setText(tr(20230) + team.name);                  // My team:
    points->setText(tr(20231) + std::to_string(team.points));  // Pts:
    rank->setText(tr(20232) + std::to_string(team.rank));      // Rank:
    // Must be set before setCount, as the rows read it to decide on their remove button.
    mIsLeader = team.leads == 1;
    // Keeps the first ITEM_MAX members: of five, three are taken, and of two, both. The minimum
    // also keeps the end iterator inside a shorter list.
    members_.assign(team.members.begin(),
                    team.members.begin() + std::min<std::ptrdiff_t>(std::ssize(team.members), ITEM_MAX));
    members->setCount(int(members_.size()));
    dismiss->setVisible(mIsLeader);
    verify->setVisible(mIsLeader);
    exit->setVisible(!mIsLeader);
    // Comes after the rows and the three buttons have their final visibility, which decides the
    // height of the block.
    fitInfo();
    stage = team.stage;
    // Tests the stage that was stored just above, so the two lines must keep their order. An
    // unregistered team is not warned while applications are still open.
    warning->setVisible(team.notRegistered == 1 && stage != Battle3v3Model::STAGE_APPLAY);
    report->setVisible(team.reportSwitch == 2);
    lookSwitch->setSwitch(team.lookSwitch);
}
