#include "view/mall/PresentBag.h"

#include <algorithm>

#include "components/Button.h"
#include "components/InputText.h"
#include "components/MoneyItem.h"
#include "lang/Texts.h"
#include "model/PlayerDataLocator.h"
#include "net/message/c2s/PrizeCGMessage.h"
#include "net/message/s2c/HumanGCMessage.h"
#include "platform/display/Stage.h"
#include "shell/GameConfig.h"
#include "shell/Observable.h"
#include "utils/StringUtil.h"
#include "view/common/Labels.h"
#include "view/mall/PresentItem.h"

namespace {

constexpr PresentBagBase::Look phoneLook{
    .rows = {.step = {0, 92}, .view = {440, 356}},
    .listPlace = {20, 118},
    .firstPack = 0,
    .redeemPlace = {0, 56},
    .codeCaption = {14, 8, 150, 34},
    .fieldGround = "passwordInputBg",
    .codeField = {166, 4, 180, 40},
    .okSkin = "yellowSmallBtn",
    .okPlace = {356, 0},
    .textSize = 22,
    .ink = 0xFFFFFF,
    .fieldInk = 0xFFFFFF,
};
constexpr PresentBagBase::Look tabletLook{
    .rows = {.step = {0, 54}, .view = {500, 340}},
    .listPlace = {18, 10},
    .firstPack = 1,
    .redeemPlace = {},
    .codeCaption = {10, 12, 120, 24},
    .fieldGround = "webPasswordInputBg",
    .codeField = {136, 8, 230, 32},
    .okSkin = "webButtonYellow",
    .okPlace = {390, 9},
    .textSize = 16,
    .ink = 0x5A3A1A,
    .fieldInk = 0x5A3A1A,
};

namespace phone {
constexpr Point badge{10, 0}, diamonds{300, 6};
constexpr Rect vipLevel{62, 4, 120, 40}, frame{0, 48, 480, 440};
}  // namespace phone

constexpr double fieldInset = 6;

}  // namespace

void PresentBagBase::build() {
    initContent();
    rows_ = add(RowList<Sprite>::create(
                    look_.rows, {.make = {this, &PresentBagBase::makeRow}, .fill = {this, &PresentBagBase::fillRow}}),
                look_.listPlace);
    if (look_.firstPack == 0) {
        addRedeemLine(add(make<Sprite>(), look_.redeemPlace));
    } else {
        redeemRow_ = make<Sprite>();
        addFrame(redeemRow_, PresentItem::look().ground,
                 {0, 0, PresentItem::look().size.width, PresentItem::look().size.height});
        addRedeemLine(redeemRow_);
    }
}

void PresentBagBase::addRedeemLine(Sprite* parent) {
    // The pack view's size and ink are ours to choose, but no weight: the caption stands plain.
    addLabel(parent, tr(484) + ":", look_.codeCaption, {.size = look_.textSize, .color = look_.ink});  // Enter code
    addFrame(parent, look_.fieldGround, look_.codeField);
    code_ =
        parent->add(make<InputText>(look_.codeField.width - 2 * fieldInset, look_.codeField.height - fieldInset, ""),
                    look_.codeField.topLeft() + Point{fieldInset, fieldInset / 2});
    code_->setDefaultFormat({.size = double(look_.textSize), .color = look_.fieldInk});
    parent->add(Button::create(tr(63), {this, &PresentBagBase::redeem}, {.skin = look_.okSkin}), look_.okPlace);  // OK
}

Ref<Sprite> PresentBagBase::makeRow(int index) {
    if (index < look_.firstPack) return redeemRow_;
    return make<PresentItem>();
}

void PresentBagBase::fillRow(Sprite& row, int index) {
    if (index >= look_.firstPack)
        static_cast<PresentItem&>(row).setData(packs_.at(std::size_t(index - look_.firstPack)));
}

void PresentBagBase::setData(const std::vector<UserPrizeInfoData>& list) {
    packs_ = list;
    listed_ = true;
    layOut();
}

void PresentBagBase::getPrizeSucceed(int uniqueId) {
    const auto taken = std::ranges::find(packs_, uniqueId, &UserPrizeInfoData::uniqueId);
    if (taken != packs_.end()) packs_.erase(taken);
    listed_ = true;
    layOut();
}

void PresentBagBase::layOut() {
    const bool fromTop = false;
    rows_->setCount(listed_ ? look_.firstPack + int(packs_.size()) : 0, fromTop);
}

/// The code goes as it was typed; the field is emptied whether or not anything went.
void PresentBagBase::redeem() {
    if (!code_->text().empty()) PrizeCGMessage::CG_PRIZE_ACTIVATIONCODE(code_->text());
    code_->setText("");
}

PresentBag::PresentBag() : PresentBagBase(phoneLook) {}

void PresentBag::initContent() {
    const bool vip = GameConfig::showVip != 0;
    addPicture(this, "vip", phone::badge)->setVisible(vip);
    vipLevel_ = addLabel(this, "", phone::vipLevel);  // a plain field, as on the VIP page beside the same badge
    vipLevel_->setVisible(vip);
    diamonds_ = add(make<MoneyItem>(MoneyKind::BigDiamond, MoneyLook{.offset = {44, 6}, .size = 22, .color = 0x5A3A1A}),
                    phone::diamonds);
    if (const auto& human = PlayerDataLocator::getInstance()->humanInfo) {
        BindingUtils::bindSetter({this, [this](int amount) { diamonds_->setText(StringUtil::getMoneyString(amount)); }},
                                 human->allBond);
    }
    addFrame(this, "newBlackRect", phone::frame);
}

void PresentBag::showVipMsg(const gc::GC_SHOW_CHARGE_PANEL& info) {
    vipLevel_->setText("Lv." + std::to_string(info.vipLevel));
}

void PresentBag::touchOnItem(Event& event) {
    if (Stage::instance()->focus() == codeField() && event.target.get() != codeField())
        Stage::instance()->setFocus(nullptr);
}

WebPresentBag::WebPresentBag() : PresentBagBase(tabletLook) {}
