/*
 * Draws one team's row in the lobby's list, in the phone's or the tablet's measures. build makes
 * the parts once, with empty texts; setArmyData then fills them and may be called again with
 * another team. The team's status decides what the right side shows: Join, a word, or nothing. A
 * press on Join hands the team's id to the callback given at construction.
 */
#include "view/tvtwar/ArmyItem.h"

#include <fmt/format.h>

#include "components/Button.h"
#include "components/DeviceLook.h"
#include "components/GameImage.h"
#include "components/Pick.h"
#include "lang/Texts.h"
#include "platform/display/Shape.h"
#include "platform/text/TextField.h"
#include "resource/PathProxy.h"
#include "shell/GameConfig.h"
#include "utils/TextStyle.h"
#include "view/common/Labels.h"

namespace {

struct Look {
    const char *ground, *headFrame, *joinSkin;
    Size size;
    Rect head;  // the picture inside its frame
    Point headFrameAt;
    Rect leader, level, members, status;
    Point join;
    TextStyle::TextSize leaderSize;  // a twenty-letter leader holds its line only at this size
    TextStyle::TextSize textSize;
};
const Look phoneLook{
    .ground = "blueRect",
    .headFrame = "touxiang",
    .joinSkin = "buttonshortRed",
    .size = {560, 130},
    .head = {19, 19, 92, 92},
    .headFrameAt = {15, 15},  // the frame 4 px around the head
    .leader = {126, 12, 426, 32},
    .level = {126, 46, 260, 40},
    .members = {126, 86, 260, 40},
    .status = {396, 64, 156, 40},
    .join = {444, 62},
    .leaderSize = 22,
    .textSize = 32,
};
const Look tabletLook{
    .ground = "webBlueRect",
    .headFrame = "webEmployeeHeadBg",
    .joinSkin = "webbuttonshortRed",
    .size = {596, 78},
    .head = {10, 10, 58, 58},
    .headFrameAt = {6, 6},
    .leader = {84, 6, 400, 22},
    .level = {84, 28, 240, 22},
    .members = {84, 50, 240, 22},
    .status = {476, 26, 110, 24},
    .join = {500, 24},
    .leaderSize = TextStyle::WEB_INFO_TEXT_SIZE,
    .textSize = TextStyle::WEB_INFO_TEXT_SIZE,  // the lines stand 22 apart
};
// size and build both measure by this one choice, so the list's step and the row's drawing agree.
const Look& look() { return pickByTree(phoneLook, tabletLook); }

constexpr Color statusColor = 0x00FF00, joinedOutline = 0xFF6500;
constexpr double outlineWidth = 3, outlineCorner = 12;

}  // namespace

Size ArmyItem::size() { return look().size; }

void ArmyItem::build() {
    const Look& at = look();
    addFrame(this, at.ground, {0, 0, at.size.width, at.size.height});
    // The frame is 8 larger than the head, 4 on each side, so headFrameAt must be the head's
    // corner less 4: 19 - 4 = 15 on the phone, 10 - 4 = 6 on the tablet.
    addPicture(this, at.headFrame, at.headFrameAt)->setSize(at.head.width + 8, at.head.height + 8);
    head_ = add(make<GameImage>(), at.head.topLeft());
    head_->setSize(at.head.width, at.head.height);
    // Drawn once at the row's full size; setArmyData only shows or hides it.
    outline_ = add(make<Shape>());
    outline_->graphics()
        .lineStyle(outlineWidth, joinedOutline)
        .drawRoundRect(0, 0, at.size.width, at.size.height, outlineCorner);
    outline_->setVisible(false);
    const Label text{.size = at.textSize(), .color = 0xFFFFFF};
    leader_ = addLabel(this, "", at.leader, {.size = at.leaderSize(), .color = 0xFFFFFF});
    level_ = addLabel(this, "", at.level, text);
    members_ = addLabel(this, "", at.members, text);
    status = addLabel(this, "", at.status, {.size = at.textSize(), .color = statusColor});
    // The id is read at the press and not here, so a refilled row joins the team it shows now.
    joinButton = add(Button::create(tr(20090), {this, [this] { join_(mData.teamId); }}, {.skin = at.joinSkin}),
                     at.join);  // Join
}

// Sets every changing part, since the row may have shown another team before. With two members the
// count reads "2/3".
void ArmyItem::setArmyData(const TvtTeamInfoData& team) {
    mData = team;
    head_->setImagePath(PathProxy::getSecretaryHeadPath(team.photoId));
    leader_->setText(tr(20091) + team.leaderName);                                    // Leader
    level_->setText(tr(20092) + std::to_string(team.leaderLevel));                    // Lv
    members_->setText(fmt::format("{}{}/{}", tr(20093), team.memberCount, MAX_NUM));  // Mem.
    // Join and the status word overlap in both looks, so one at most may show: STATE_JOIN leaves
    // the word empty, and the other states hide the button.
    joinButton->setVisible(team.status == STATE_JOIN);
    status->setText(team.status == STATE_FULL     ? tr(20088)  // Full
                    : team.status == STATE_JOINED ? tr(20089)  // Joined
                                                  : "");
    outline_->setVisible(team.status == STATE_JOINED);
}
