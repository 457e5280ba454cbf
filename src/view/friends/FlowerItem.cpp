/*
 * Shows one bunch of flowers as a row or card and sends it when its button is tapped. build makes
 * empty texts and a picture from one of two looks; setData fills them and keeps the bunch, from
 * which send later takes the receiver and the flower's id.
 */
#include "view/friends/FlowerItem.h"

#include "components/ButtonWithTips.h"
#include "components/GameImage.h"
#include "components/Pick.h"
#include "lang/Texts.h"
#include "net/message/c2s/FlowersCGMessage.h"
#include "platform/text/Markup.h"
#include "platform/text/TextField.h"
#include "resource/PathProxy.h"
#include "shell/GameConfig.h"
#include "utils/StringUtil.h"
#include "view/common/Labels.h"

namespace {

constexpr int phoneFlower = 11;

constexpr FlowerItem::Look phoneFlowerLook{
    .background = "flowerItemBg",
    .picture = {10, 14},
    .lines = {110, 10, 220, 30},
    .lineStep = 32,
    .send = {340, 30},
    .textSize = 22,
    .ownPicture = false,
    .heedsButtonUse = false,
};
constexpr FlowerItem::Look tabletFlowerLook{
    .background = "webFlowerItemBg",
    .picture = {20, 8},
    .lines = {6, 70, 92, 18},
    .lineStep = 18,
    .send = {14, 128},
    .textSize = 12,
    .ownPicture = true,
    .heedsButtonUse = true,
};

}  // namespace

const FlowerItem::Look& FlowerItem::look() { return pickByTree(phoneFlowerLook, tabletFlowerLook); }

// The three lines share one box that moves down by lineStep: y is 10, 42 and 74 on the phone, 70,
// 88 and 106 on the tablet.
void FlowerItem::build() {
    const Look& look = FlowerItem::look();
    addPicture(this, look.background);
    picture_ = add(make<GameImage>(), look.picture);
    const Label text{.size = look.textSize, .color = 0xFFFFFF, .markup = true};
    Rect line = look.lines;
    count_ = addLabel(this, "", line, text);
    line.y += look.lineStep;
    honor_ = addLabel(this, "", line, text);
    line.y += look.lineStep;
    cost_ = addLabel(this, "", line, text);
    send_ = add(Button::create<ButtonWithTips>(tr("send_flower_send"), {this, &FlowerItem::send}),  // Flower
                look.send);
}

void FlowerItem::setData(const SendFlowersInfoData& bunch) {
    const Look& look = FlowerItem::look();
    // Kept whole, because the tap on the button comes later and reads the receiver and the flower
    // from here.
    bunch_ = bunch;
    count_->setMarkup(inQualityColor(StringUtil::format(tr("how_many_flowers"), bunch.num), bunch.ENature));
    honor_->setText(StringUtil::format(tr("get_sheng_wang"), bunch.honor));
    cost_->setText(StringUtil::format(tr("feed_cost"), bunch.moneyNum, StringUtil::getMoneyTypeName(bunch.moneyType)));
    // The tablet's picture follows the bunch; the phone passes the same id whatever the bunch is.
    picture_->setImagePath(PathProxy::getActiveImgPath(look.ownPicture ? bunch.flowerIconId : phoneFlower));
    // Past this point the server's word on the button counts; on the phone the button keeps the
    // state it was made with.
    if (!look.heedsButtonUse) return;
    send_->setEnable(bunch.buttonUse != 0);
    // Escaped so that a < in the server's text shows as a character and does not start a tag.
    send_->tipsMsgInfo = escapeMarkup(bunch.buttonTips);
}

/// The tablet gives nothing to nobody.
void FlowerItem::send() {
    if (FlowerItem::look().heedsButtonUse && bunch_.roleId == Long()) return;
    FlowersCGMessage::CG_SEND_FLOWERS(bunch_.roleId, bunch_.flowersId);
}
