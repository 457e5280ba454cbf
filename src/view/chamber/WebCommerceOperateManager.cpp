/*
 * Pops up a list of what may be done to a chamber member and sends the function tapped.
 * showOperate makes the list once, refills it on later calls, places it at xPos and yPos and adds
 * it to the layer. hideList just takes it off, so list and rows are reused.
 */
#include "view/chamber/WebCommerceOperateManager.h"

#include "net/message/c2s/CommerceCGMessage.h"
#include "shell/GameConfig.h"
#include "shell/StageManager.h"
#include "view/common/Labels.h"

namespace {

struct Look {
    double itemHeight, itemWidth;
    int textSize;
    Size highlight;
};
constexpr Look phoneLook{40, 170, 24, {145, 40}};
constexpr Look tabletLook{26, 90, 14, {78, 26}};
const Look& look() { return GameConfig::isPhone() ? phoneLook : tabletLook; }

constexpr double highlightLeft = 5, labelTop = 4, listTop = 5, cornerSize = 10, border = 2;
constexpr Color borderInk = 0xF9AD5D;
constexpr double fillAlpha = 0.8;

}  // namespace

CommerceOperateItem::CommerceOperateItem() = default;

void CommerceOperateItem::build() {
    const Look& own = look();
    highlight_ = addPicture(this, "shortCutItemBg", {highlightLeft, 0});
    highlight_->setVisible(false);
    label_ = addLabel(this, "", {0, labelTop, own.itemWidth, own.itemHeight - labelTop},
                      {.size = own.textSize, .color = 0xFFFFFF, .align = Align::Center});
    // A fill of alpha 0 is not seen but gives the row its full extent, beyond the text and the
    // hidden highlight.
    graphics().beginFill(0, 0).drawRect(0, 0, own.itemWidth, own.itemHeight).endFill();
}

void CommerceOperateItem::setData(const CommerceMemberFuncInfoData& function) {
    label_->setText(function.title);
    memberId_ = function.memUuid;
    typeId_ = function.typeId;
}

void CommerceOperateItem::clear() { label_->setText(""); }

void CommerceOperateItem::tapItem(Event&) {
    CommerceCGMessage::CG_CLICK_COMMERCE_MEMBER_FUNC(memberId_, typeId_);
    // Rows are reused, so a highlight left on would show again at the next opening.
    highlight_->setVisible(false);
}

void CommerceOperateItem::mouseOver(Event&) { highlight_->setVisible(true); }
void CommerceOperateItem::mouseOut(Event&) { highlight_->setVisible(false); }

void WebOperateList::setData(const std::vector<CommerceMemberFuncInfoData>& functions) {
    // All rows come off first, so a shorter list shows none of the former one: after five
    // functions, three leave two rows waiting unparented in itemArr_.
    for (CommerceOperateItem* item : itemArr_) {
        item->clear();
        item->removeFromParent();
    }
    const Look& own = look();
    for (std::size_t i = 0; i < functions.size(); ++i) {
        if (i == itemArr_.size()) itemArr_.push_back(make<CommerceOperateItem>());
        add(itemArr_[i], {0, listTop + double(i) * own.itemHeight})->setData(functions[i]);
    }
    // Cleared first, or the former outline would stay. The height leaves 5 above and below the
    // rows: three functions take 3 * 40 + 10 = 130 on the phone and 3 * 26 + 10 = 88 on the
    // tablet.
    graphics()
        .clear()
        .lineStyle(border, borderInk)
        .beginFill(0, fillAlpha)
        .drawRoundRect(0, 0, own.itemWidth, double(functions.size()) * own.itemHeight + 2 * listTop, cornerSize)
        .endFill();
}

double WebOperateList::bgWidth() const { return look().itemWidth; }

void WebCommerceOperateManager::showOperate(const std::vector<CommerceMemberFuncInfoData>& functions) {
    if (!operateSprite_) operateSprite_ = make<WebOperateList>();
    operateSprite_->setData(functions);
    const double width = operateSprite_->bgWidth();
    // A list that would pass the right edge opens to the left: at x 700 on a stage 800 wide, the
    // phone's 170 would reach 870, so it starts at 530.
    operateSprite_->setPosition(xPos + width > StageManager::stageWidth() ? xPos - width : xPos, yPos);
    // The layer is held weakly; once it is gone the list is filled but not shown.
    if (const auto layer = continer.lock()) layer->add(operateSprite_);
}

void WebCommerceOperateManager::hideList() {
    if (operateSprite_) operateSprite_->removeFromParent();
}
