#include "view/chamberevents/CongressMember.h"

#include "components/ButtonWithTips.h"
#include "components/DeviceLook.h"
#include "components/GameImage.h"
#include "components/Names.h"
#include "components/Pick.h"
#include "components/Pictures.h"
#include "lang/Texts.h"
#include "model/PlayerDataLocator.h"
#include "net/message/c2s/CommercemeetingCGMessage.h"
#include "net/message/data/HumanInfoData.h"
#include "platform/text/TextField.h"
#include "resource/PathProxy.h"
#include "shell/GameConfig.h"
#include "utils/TextStyle.h"
#include "view/common/Labels.h"

namespace {

struct Look {
    const char* frame;
    double frameWidth;  // the frame and its portrait are narrowed to it, so that seats side by side keep apart; 0 keeps
                        // the picture's
    double inset;
    double nameRoom;  // the name's box, centred under the frame: narrower than the seats' pitch, so that the cut names
                      // of seats side by side keep a blank between them
    TextStyle::TextSize textSize;
    const char* buttonSkin;
    const char* markGround;  // the plate under the "Assist" mark; none: the mark stands under the name
};
const Look phoneLook{.frame = "touxiang",
                     .frameWidth = 122,
                     .inset = 12,
                     .nameRoom = 124,
                     .textSize = 24,
                     .buttonSkin = "buttonshortRed",
                     .markGround = "congressMarkBg"};
const Look tabletLook{.frame = "webEmployeeHeadBg",
                      .frameWidth = 0,
                      .inset = 5,
                      .nameRoom = 58,
                      .textSize = TextStyle::WEB_CONTENT_TEXT_SIZE,
                      .buttonSkin = "webCommerceLittleBtnBg",
                      .markGround = nullptr};
const Look& look() { return pickByTree(phoneLook, tabletLook); }

constexpr int bossSeat = 0, assisting = 2;
constexpr int join = 1, summon = 0;
constexpr int joinTip = 7508, summonTip = 7509;
constexpr double markInset = 6;  // of the plate, from the portrait's sides
constexpr Color bossInk = 0xFF0000, ownInk = 0xCC3300, otherInk = 0, markInk = 0xFF0000;

}  // namespace

void CongressMember::build() {
    const Look& own = look();
    const auto frame = addPicture(this, own.frame);
    if (own.frameWidth > 0) frame->setWidth(own.frameWidth);
    frameWidth_ = frame->width();
    const double side = frame->width() - 2 * own.inset;
    portrait_ = add(make<GameImage>(GameImageType::GAME_COMMON, true), {own.inset, own.inset});
    portrait_->setWidth(side);
    portrait_->setHeight(side);
    const Label text{.size = own.textSize(),
                     .color = otherInk,
                     .align = Align::Center,
                     .width = own.nameRoom,
                     .height = double(own.textSize() + 6)};
    nameTxt = addLabel(
        this, "", {(frame->width() - own.nameRoom) / 2, frame->height() + 2, own.nameRoom, double(own.textSize() + 6)},
        text);
    nameTxt->setVisible(false);
    // Red reads on the paper, not on a face: the tablet's mark stands under the name, the phone's, whose rows leave no
    // room there, on a light plate across the foot of the portrait.
    const double markHeight = own.textSize() + 6;
    Rect markBox{(frame->width() - own.nameRoom) / 2, frame->height() + 2 + markHeight, own.nameRoom, markHeight};
    if (own.markGround) {
        markBox = {own.inset, own.inset + side - markHeight, side, markHeight};
        markGround = addFrame(this, own.markGround,
                              {markBox.x + markInset, markBox.y, markBox.width - 2 * markInset, markBox.height});
        markGround->setVisible(false);
    }
    assistMark = addLabel(this, tr("xie_zhu"), markBox,  // Assist
                          {.size = own.textSize(), .color = markInk, .align = Align::Center});
    assistMark->setVisible(false);
    button = add(Button::create<ButtonWithTips>(
                     "", {this, [this] { CommercemeetingCGMessage::CG_JOIN_COMMERCEMEETING(joinValue_); }},
                     {.skin = own.buttonSkin, .size = own.textSize(), .color = 0xFFFFFF}),
                 {0, frame->height() + 2});
    button->setVisible(false);
}

void CongressMember::setData(const CommerceMeetingMemberData& member) {
    member_ = member;
    if (member.joinType == bossSeat) {
        portrait_->setBuiltInImage("tradeboss_headImg");
    } else {
        portrait_->setImagePath(PathProxy::getSecretaryHeadPath(member.rolePhotoId));
    }
    if (!member.roleName.empty()) {
        const auto& player = PlayerDataLocator::getInstance()->humanInfo;
        const bool own = player && member.id.isEqual(player->UUID.get());
        nameTxt->setTextColor(member.joinType == bossSeat ? bossInk : own ? ownInk : otherInk);
        showName(nameTxt.get(), member.roleName);
        nameTxt->setVisible(true);
        button->setVisible(false);
    } else {
        nameTxt->setVisible(false);
    }
    showMark(member.joinType == assisting);
}

void CongressMember::showMark(bool shown) {
    assistMark->setVisible(shown);
    if (markGround) markGround->setVisible(shown);
}

void CongressMember::setEmpty(int joinValue) {
    member_.reset();
    portrait_->setImagePath(PathProxy::getEmployeeSmallHeadPath(0));
    nameTxt->setVisible(false);
    showMark(false);
    if (joinValue != join && joinValue != summon) return button->setVisible(false);
    joinValue_ = joinValue;
    button->setLabel(tr(joinValue == join ? "join" : "zhao_huan"));  // Join; SUM.
    button->tipsId = joinValue == join ? joinTip : summonTip;
    button->setVisible(true);
    centerAt(button.get(), frameWidth_ / 2);
}
