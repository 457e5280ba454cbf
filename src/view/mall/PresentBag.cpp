/*
 * Keeps the player's packs in packs_ and shows them through a list whose rows read that vector by
 * index. A new list replaces the vector and a successful pick erases one entry; both then go
 * through layOut, which gives the list its new count. The phone and the tablet share this flow and
 * differ in their looks, in where the redeem line stands and in what initContent adds.
 */
#include "view/mall/PresentBag.h"

#include <algorithm>

#include "components/InputText.h"
#include "components/MoneyItem.h"
#include "lang/Texts.h"
#include "model/PlayerDataLocator.h"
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
    .redeemRow = false,
    .redeemPlace = {0, 56},
};
constexpr PresentBagBase::Look tabletLook{
    .rows = {.step = {0, 54}, .view = {500, 340}},
    .listPlace = {18, 10},
    .redeemRow = true,
    .redeemPlace = {},
};

namespace phone {
constexpr Point badge{10, 0}, diamonds{300, 6};
constexpr Rect vipLevel{62, 4, 120, 40}, frame{0, 48, 480, 440};
}  // namespace phone

}  // namespace

void PresentBagBase::build() {
    // Runs first, so that what the phone adds, its large frame included, lies beneath the list and
    // the redeem line. Called from build and not from the constructor, it reaches the derived
    // class's override.
    initContent();
    rows_ = add(RowList<PresentItem>::create(look_.rows, {.make = {this, [] { return make<PresentItem>(); }},
                                                          .fill = {this, &PresentBagBase::fillRow}}),
                look_.listPlace);
    if (look_.redeemRow) {
        // The list keeps it first, from the first list on, and never fills it as a pack.
        const auto redeemRow = make<PresentItem>(true);
        rows_->setLead(redeemRow);
        code_ = redeemRow->codeField();
    } else {
        // The line gets a sprite of its own, since addRedeemLine places its parts relative to the
        // parent; this puts the whole line at redeemPlace.
        code_ = PresentItem::addRedeemLine(add(make<Sprite>(), look_.redeemPlace));
    }
}

// The index counts packs alone, without the lead row, and at() throws if the list and packs_ ever
// disagree.
void PresentBagBase::fillRow(PresentItem& row, int index) { row.setData(packs_.at(std::size_t(index))); }

void PresentBagBase::setData(const std::vector<UserPrizeInfoData>& list) {
    packs_ = list;
    listed_ = true;
    layOut();
}

void PresentBagBase::getPrizeSucceed(int uniqueId) {
    // An id that is not in the list erases nothing, and the rows are laid out again all the same.
    const auto taken = std::ranges::find(packs_, uniqueId, &UserPrizeInfoData::uniqueId);
    if (taken != packs_.end()) packs_.erase(taken);
    listed_ = true;
    layOut();
}

void PresentBagBase::layOut() {
    const bool fromTop = false;
    rows_->setCount(listed_ ? int(packs_.size()) : 0, fromTop);
}

PresentBag::PresentBag() : PresentBagBase(phoneLook) {}

void PresentBag::initContent() {
    const bool vip = GameConfig::showVip != 0;
    // Badge and level are made even when VIP is off, and just hidden, so showVipMsg can write the
    // level without a check.
    addPicture(this, "vip", phone::badge)->setVisible(vip);
    vipLevel_ = addLabel(this, "", phone::vipLevel);  // a plain field, as on the VIP page beside the same badge
    vipLevel_->setVisible(vip);
    diamonds_ = add(make<MoneyItem>(MoneyKind::BigDiamond, MoneyLook{.offset = {44, 6}, .size = 22, .color = 0x5A3A1A}),
                    phone::diamonds);
    // Without humanInfo nothing is bound, and the amount stays unset. With it, the setter writes
    // the text from allBond.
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
    // Both conditions matter: a touch on the code field must not end its own editing, and a focus
    // held by something else is left alone.
    if (Stage::instance()->focus() == codeField() && event.target.get() != codeField())
        Stage::instance()->setFocus(nullptr);
}

// The base keeps a reference to its look, so it must be given a constant that outlives the view,
// as this one does.
WebPresentBag::WebPresentBag() : PresentBagBase(tabletLook) {}
