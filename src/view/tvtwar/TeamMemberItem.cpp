/*
 * Draws one row of the team list. build creates the pictures, labels and buttons once, and
 * setMemberData fills them for a member and may run again when the row gets another one. It keeps
 * a copy of the member in mData, which the kick and name handlers read at the time of the tap.
 * Whether the two buttons show depends on who leads, on whose row it is and on the server's flag.
 */
#include "view/tvtwar/TeamMemberItem.h"

#include "components/Button.h"
#include "components/DeviceLook.h"
#include "components/GameImage.h"
#include "components/Pick.h"
#include "lang/Texts.h"
#include "model/PlayerDataLocator.h"
#include "net/message/c2s/TvtwarCGMessage.h"
#include "platform/text/Markup.h"
#include "platform/text/TextField.h"
#include "resource/PathProxy.h"
#include "shell/GameConfig.h"
#include "utils/StringUtil.h"
#include "utils/TextStyle.h"
#include "view/common/Labels.h"
#include "view/common/menus/PlayerDetails.h"

namespace {

struct Look {
    const char *ground, *headFrame, *kickSkin, *buttonSkin;
    Size size;
    Rect head;
    Point headFrameAt;
    Rect name, level, secretaries;
    Point kick, chooseSecretary;
    Size chooseSize;  // 0 on a side keeps the skin's
    TextStyle::TextSize textSize;
};
const Look phoneLook{
    .ground = "blueRect",
    .headFrame = "touxiang",
    .kickSkin = "groupBattleRemoveMemberBtn",
    .buttonSkin = "huhangstartbtn",
    .size = {560, 136},
    .head = {19, 22, 92, 92},
    .headFrameAt = {15, 18},
    .name = {126, 8, 366, 32},
    .level = {126, 48, 200, 32},
    .secretaries = {126, 96, 426, 32},
    .kick = {504, 6},
    .chooseSecretary = {338, 52},
    .chooseSize = {210, 42},  // wide enough for "Choose secretary" at the row's size
    .textSize = 22,
};
const Look tabletLook{
    .ground = "webBlueRect",
    .headFrame = "webEmployeeHeadBg",
    .kickSkin = "webGroupBattleRemoveMemberBtn",
    .buttonSkin = "webButtonRed",
    .size = {596, 78},
    .head = {10, 10, 58, 58},
    .headFrameAt = {6, 6},
    .name = {84, 4, 380, 22},
    .level = {84, 27, 200, 22},
    .secretaries = {84, 50, 500, 22},
    .kick = {562, 6},
    .chooseSecretary = {424, 25},
    .chooseSize = {132, 28},  // wide enough for "Choose secretary" at the row's size
    .textSize = TextStyle::WEB_INFO_TEXT_SIZE,
};
const Look& look() { return pickByTree(phoneLook, tabletLook); }

constexpr Color leaderColor = 0xFFF100, memberColor = 0xFFFFFF;

// Compares the ids as text. While there is no player data the answer is false, so each row counts
// as another member's.
bool isPlayer(const Long& id) {
    const auto& human = PlayerDataLocator::getInstance()->humanInfo;
    return human && human->UUID.get().toString() == id.toString();
}

}  // namespace

// Static, so that the list can work out its row step before a row exists.
Size TeamMemberItem::size() { return look().size; }

void TeamMemberItem::build() {
    const Look& at = look();
    addFrame(this, at.ground, {0, 0, at.size.width, at.size.height});
    // The frame is 8 larger than the head and starts 4 further left and up, on the phone at 15
    // against 19, which leaves a rim of 4 on each side.
    addPicture(this, at.headFrame, at.headFrameAt)->setSize(at.head.width + 8, at.head.height + 8);
    head_ = add(make<GameImage>(), at.head.topLeft());
    head_->setSize(at.head.width, at.head.height);
    name = addLabel(this, "", at.name, {.size = at.textSize(), .touchable = true, .markup = true});
    name->linkActivated.connect(this, [this](const std::string&) { nameTapped(); });
    level = addLabel(this, "", at.level, {.size = at.textSize()});
    // The quality colours keep a dark edge on the blue card.
    secretaries = addLabel(this, "", at.secretaries, {.size = at.textSize(), .markup = true});
    kick = add(
        Button::create("", {this, [this] { TvtwarCGMessage::CG_KICK_TEAMMATE(mData.humanId); }}, {.skin = at.kickSkin}),
        at.kick);
    chooseSecretary = add(Button::create(tr(20099), {this, [] { TvtwarCGMessage::CG_SEC_PANNEL(); }},
                                         {.skin = at.buttonSkin, .stretch = at.chooseSize}),
                          at.chooseSecretary);  // Choose secretary
}

void TeamMemberItem::setMemberData(const TvtTeamMateInfoData& member, bool playerLeads) {
    const Look& at = look();
    mData = member;
    const bool leader = member.isLeader == 1;
    const Color ink = leader ? leaderColor : memberColor;
    head_->setImagePath(PathProxy::getSecretaryHeadPath(member.photoId));
    const std::string role = tr(leader ? 20100 : 20101);  // Leader, Mem.
    // Role and name are escaped, so markup characters in them show as text; only the name lies
    // inside the link, so the role is not part of it.
    name->setMarkup(colored(escapeMarkup(role) + " " + linked("member", escapeMarkup(member.name)), ink));
    level->setText(tr(20102) + std::to_string(member.level));  // Lv
    // This label holds plain text, so its colour is set apart from the text, and for a member too,
    // since the row may have shown the leader before.
    level->setTextColor(ink);
    std::string chosen;
    for (const TvtSecInfoData& secretary : member.secInfoList)
        chosen +=
            StringUtil::getMingGeQualityName(secretary.quality, escapeMarkup(secretary.secName), at.textSize()) + " ";
    // Replaces the empty string when no secretary is chosen; otherwise each name is followed by a
    // space that separates it from the next.
    if (member.secInfoList.empty()) chosen = colored(escapeMarkup(tr(20104)), memberColor);  // None
    secretaries->setMarkup(colored(escapeMarkup(tr(20103)), memberColor) + chosen);          // Secretary
    // A leader sees the kick on the other members' rows but not on their own, and a plain member
    // sees none.
    kick->setVisible(playerLeads && !isPlayer(member.humanId));
    chooseSecretary->setVisible(member.canChangeSec == 1);
}

/// Another member's details; the player's own name leads nowhere.
void TeamMemberItem::nameTapped() {
    if (isPlayer(mData.humanId)) return;
    PlayerDetails::ask(mData.humanId, {});
}
