/*
 * Shows one team: its badge and three lines of text above a fixed set of three member rows.
 * initPanel creates the fields and the rows empty, and setTeamInfo fills them, so the window must
 * be built before data arrives. Each row keeps its own copy of its member, which a later tap on
 * the name uses to ask for that member's details. The phone and tablet layouts share this code and
 * differ through Look, where heads decides whether a row has a portrait.
 */
#include "view/tvtwar/KuaFu3v3TeamInfoPanel.h"

#include "components/GameImage.h"
#include "components/Pick.h"
#include "lang/Texts.h"
#include "model/PlayerDataLocator.h"
#include "platform/text/Markup.h"
#include "platform/text/TextField.h"
#include "resource/PathProxy.h"
#include "shell/GameConfig.h"
#include "utils/Joins.h"
#include "utils/StringUtil.h"
#include "view/common/Labels.h"
#include "view/common/menus/PlayerDetails.h"

namespace {

struct Look {
    const char *background, *ground;
    Rect badge, name, points, rank;
    Point firstRow;
    double rowHeight;
    bool heads;  // a head picture at each member's left
    const char* headFrame;
    Rect head;                     // in a row
    Rect leaderLine, secretaries;  // in a row
    const char* levelGap;
    int textSize;
};
const Look phoneLook{
    .background = "panel520_540Bg",
    .ground = "blackRectBg",
    .badge = {40, 90, 90, 90},
    .name = {150, 90, 330, 30},
    .points = {150, 120, 330, 30},
    .rank = {150, 150, 330, 30},
    .firstRow = {40, 210},
    .rowHeight = 96,
    .heads = false,
    .headFrame = nullptr,
    .head = {},
    .leaderLine = {0, 0, 440, 32},
    .secretaries = {0, 40, 440, 32},
    .levelGap = "  ",
    .textSize = 22,
};
const Look tabletLook{
    .background = "web328_381PanelBg",
    .ground = "webBlackRectBg",
    .badge = {20, 50, 60, 60},
    .name = {90, 50, 220, 20},
    .points = {90, 70, 220, 20},
    .rank = {90, 90, 220, 20},
    .firstRow = {20, 124},
    .rowHeight = 78,
    .heads = true,
    .headFrame = "webEmployeeHeadBg",
    .head = {0, 0, 60, 60},
    .leaderLine = {66, 8, 220, 20},
    .secretaries = {66, 32, 220, 20},
    .levelGap = "   ",
    .textSize = 13,
};
const Look& look() { return pickByTree(phoneLook, tabletLook); }

// Ids are compared by their text. While humanInfo is not there the answer is false, so a name then
// counts as another player's.
bool isPlayer(const Long& id) {
    const auto& human = PlayerDataLocator::getInstance()->humanInfo;
    return human && human->UUID.get().toString() == id.toString();
}

}  // namespace

void KuaFu3v3TeamInfoPanelBase::initPanel() {
    const Look& at = look();
    initBackground(at.background);
    setTitle(tr(20283));  // Info
    showCloseBtn();
    // The frame is derived from the badge's corner and the window's size. On the phone the badge
    // at (40, 90) gives a frame at (30, 84), 60 narrower than the window; in both layouts its
    // lower edge lies 26 above the window's.
    addFrame(this, at.ground,
             {at.badge.x - 10, at.badge.y - 6, designSize().width - 2 * (at.badge.x - 10),
              designSize().height - at.badge.y - 20});
    mDuiBiaoImg = add(make<GameImage>(), at.badge.topLeft());
    mDuiBiaoImg->setSize(at.badge.width, at.badge.height);
    const Label text{.size = at.textSize, .color = 0xFFFFFF};
    mNameTxt = addLabel(this, "", at.name, text);
    mScoreTxt = addLabel(this, "", at.points, text);
    mRankTxt = addLabel(this, "", at.rank, text);
    // The rows are made once and reused for each team. On the phone they start at y 210, 306 and
    // 402, on the tablet at 124, 202 and 280.
    for (std::size_t i = 0; i < mItems.size(); ++i)
        mItems[i] = add(make<TeamInfo>(), at.firstRow + Point{0, at.rowHeight * double(i)});
}

void KuaFu3v3TeamInfoPanelBase::setTeamInfo(const KuaFuTeamInfoData& team) {
    mNameTxt->setText(Joins::words(tr(20284), team.name));                     // Team:
    mScoreTxt->setText(Joins::words(tr(20285), std::to_string(team.points)));  // Pts:
    mRankTxt->setText(Joins::words(tr(20286), std::to_string(team.rank)));     // Rank:
    mDuiBiaoImg->setImagePath(PathProxy::getKuafu3v3DuiHui(team.badge));
    // Every row is set on each call, so a team of two after a team of three hides the third row.
    // Members past ITEM_MAX are not shown.
    for (std::size_t i = 0; i < mItems.size(); ++i)
        mItems[i]->setData(i < team.members.size() ? &team.members[i] : nullptr);
}

void KuaFu3v3TeamInfoPanelBase::TeamInfo::build() {
    const Look& at = look();
    // mHead stays null on the phone, which is why setData tests it before setting a picture.
    if (at.heads) {
        addPicture(this, at.headFrame, at.head.topLeft())->setSize(at.head.width, at.head.height);
        mHead = add(make<GameImage>(), at.head.topLeft() + Point{4, 4});
        mHead->setSize(at.head.width - 8, at.head.height - 8);
    }
    mLeaderTxt =
        addLabel(this, "", at.leaderLine, {.size = at.textSize, .color = 0xFFFFFF, .touchable = true, .markup = true});
    mLeaderTxt->linkActivated.connect(this, [this](const std::string&) { nameTapped(); });
    mSecTxt = addLabel(this, "", at.secretaries, {.size = at.textSize, .color = 0xFFFFFF, .markup = true});
}

// A null member hides the row. mData is cleared before that return, so that a hidden row keeps no
// member of the team shown before. The member is copied, as the pointer leads into the caller's
// team data.
void KuaFu3v3TeamInfoPanelBase::TeamInfo::setData(const KuaFuMember* member) {
    setVisible(member);
    mData.reset();
    if (!member) return;
    const Look& at = look();
    mData = *member;
    const std::string role = tr(member->leaderOrNot == 1 ? 20287 : 20288);  // Leader, Mem.
    // The field reads markup, so the role and the player's name are escaped; otherwise a name with
    // markup characters in it could change the line. Only the name is a link.
    mLeaderTxt->setMarkup(escapeMarkup(role) + " " + linked("dds", escapeMarkup(member->name)) + at.levelGap + "Lv." +
                          std::to_string(member->level));
    // Builds one line from the label and each secretary's name, or the text for none when the list
    // is empty.
    std::string secretaries = escapeMarkup(tr(20290)) + " ";  // Secretary
    for (const auto& one : member->summitPKMemberSecteryList)
        secretaries += StringUtil::getMingGeQualityName(one.quality, escapeMarkup(one.secteryName), at.textSize) + " ";
    if (member->summitPKMemberSecteryList.empty()) secretaries += escapeMarkup(tr(20289));  // None
    mSecTxt->setMarkup(secretaries);
    if (mHead) mHead->setImagePath(PathProxy::getSecretaryHeadPath(member->summitPKMemberPhotoId));
}

/// Another member's details; the player's own name leads nowhere.
void KuaFu3v3TeamInfoPanelBase::TeamInfo::nameTapped() {
    if (!mData || isPlayer(mData->roleUUID)) return;
    PlayerDetails::ask(mData->roleUUID, PlayerDetails::backTo(this, PanelType::PANEL_KUA_FU_3V3_TEAM_INFO));
}
