#include "view/mall/PresentItem.h"

#include "components/Button.h"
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

}  // namespace

const PresentItem::Look& PresentItem::look() { return pickByTree(phoneLook, tabletLook); }

void PresentItem::build() {
    const Look& look = PresentItem::look();
    addFrame(this, look.ground, {0, 0, look.size.width, look.size.height});
    addPicture(this, look.chest, look.chestPlace);
    name_ = addLabel(this, tr(14), look.name, {.size = look.textSize, .color = look.nameInk});  // Chest
    pickBtn =
        add(Button::create(tr(185), {this, &PresentItem::pick}, {.skin = look.pickSkin}), look.pickPlace);  // Pick
}

void PresentItem::setData(const UserPrizeInfoData& record) {
    record_ = record;
    name_->setText(record.prizeName);
}

void PresentItem::pick() { PrizeCGMessage::CG_PRIZE_GET(record_.uniqueId, record_.prizeType, record_.prizeId); }
