/*
 * Makes either a pack's row or a redeem row, as the constructor's flag decides for good, and sends
 * the requests of both. A pack's row keeps the record from setData, and Pick sends its ids. The
 * redeem line is built by a static method, so that a plain sprite can carry it as well as a row.
 */
#include "view/mall/PresentItem.h"

#include "components/Button.h"
#include "components/InputText.h"
#include "components/Pick.h"
#include "lang/Texts.h"
#include "net/message/c2s/PrizeCGMessage.h"
#include "shell/GameConfig.h"
#include "view/common/Labels.h"

namespace {

constexpr PresentItem::Look phoneLook{
    .size = {440, 84},
    .ground = "blueRect",
    .chest = "diamondBox",
    .pickSkin = "yellowSmallBtn",
    .chestPlace = {12, 6},
    .pickPlace = {318, 18},
    .name = {94, 26, 216, 32},
    .textSize = 22,
    .nameInk = 0xFFFFFF,
};
constexpr PresentItem::Look tabletLook{
    .size = {500, 48},
    .ground = "webEmployeeBarBg",
    .chest = "webDiamondBox",
    .pickSkin = "webSecretaryLittleBtn",
    .chestPlace = {10, 4},
    .pickPlace = {410, 9},
    .name = {64, 12, 336, 24},
    .textSize = 16,
    .nameInk = 0x5A3A1A,
};

constexpr PresentItem::RedeemLook phoneRedeem{
    .codeCaption = {14, 8, 150, 34},
    .fieldGround = "passwordInputBg",
    .codeField = {166, 4, 180, 40},
    .okSkin = "yellowSmallBtn",
    .okPlace = {356, 0},
    .textSize = 22,
    .ink = 0xFFFFFF,
    .fieldInk = 0xFFFFFF,
};
constexpr PresentItem::RedeemLook tabletRedeem{
    .codeCaption = {10, 12, 120, 24},
    .fieldGround = "webPasswordInputBg",
    .codeField = {136, 8, 230, 32},
    .okSkin = "webButtonYellow",
    .okPlace = {390, 9},
    .textSize = 16,
    .ink = 0x5A3A1A,
    .fieldInk = 0x5A3A1A,
};

// Taken off the field's width at both sides, but off its height just once, half above and half
// below.
constexpr double fieldInset = 6;

}  // namespace

const PresentItem::Look& PresentItem::look() { return pickByTree(phoneLook, tabletLook); }
const PresentItem::RedeemLook& PresentItem::redeemLook() { return pickByTree(phoneRedeem, tabletRedeem); }

Ref<InputText> PresentItem::addRedeemLine(Sprite* parent) {
    const RedeemLook& look = redeemLook();
    // The pack view's size and ink are ours to choose, but no weight: the caption stands plain.
    addLabel(parent, tr(484) + ":", look.codeCaption, {.size = look.textSize, .color = look.ink});  // Enter code
    addFrame(parent, look.fieldGround, look.codeField);
    // The phone's ground of 180 by 40 at 166, 4 gives an input of 180 - 12 = 168 by 40 - 6 = 34,
    // placed at 172, 7.
    const auto code =
        parent->add(make<InputText>(look.codeField.width - 2 * fieldInset, look.codeField.height - fieldInset, ""),
                    look.codeField.topLeft() + Point{fieldInset, fieldInset / 2});
    code->setDefaultFormat({.size = double(look.textSize), .color = look.fieldInk});
    // The field is the line's own, and goes with it.
    InputText* field = code;
    // The code is sent before the field is emptied. The field does not wait for an answer, so a
    // refused code has to be typed again. An empty field sends nothing.
    const auto redeem = [field] {
        if (!field->text().empty()) PrizeCGMessage::CG_PRIZE_ACTIVATIONCODE(field->text());
        field->setText("");
    };
    // The callback is tied to the parent, which holds both the button and the field it reads.
    parent->add(Button::create(tr(63), {parent, redeem}, {.skin = look.okSkin}), look.okPlace);  // OK
    return code;
}

void PresentItem::build() {
    const Look& look = PresentItem::look();
    addFrame(this, look.ground, {0, 0, look.size.width, look.size.height});
    // The early return leaves name_ and pickBtn null on a redeem row, so setData, which writes to
    // name_ unchecked, is for pack rows alone.
    if (redeems_) {
        code_ = addRedeemLine(this);
        return;
    }
    addPicture(this, look.chest, look.chestPlace);
    // This general word stands until setData puts the pack's own name in its place.
    name_ = addLabel(this, tr(14), look.name, {.size = look.textSize, .color = look.nameInk});  // Chest
    pickBtn =
        add(Button::create(tr(185), {this, &PresentItem::pick}, {.skin = look.pickSkin}), look.pickPlace);  // Pick
}

void PresentItem::setData(const UserPrizeInfoData& record) {
    // The whole record is kept, since pick needs three of its ids later and the list that it came
    // from may change meanwhile.
    record_ = record;
    name_->setText(record.prizeName);
}

// The row does not remove itself: it goes when PresentBagBase::getPrizeSucceed is called with its
// uniqueId.
void PresentItem::pick() { PrizeCGMessage::CG_PRIZE_GET(record_.uniqueId, record_.prizeType, record_.prizeId); }
