/*
 * Pops up a menu of functions for one chamber member and sends the chosen one to the server. The
 * manager makes a single list on first use and refills it for each later menu. A tapped item hands
 * its member id and function type back to the manager, which first registers the way back and then
 * sends the request.
 */
#include "view/chamber/CommerceOperateManager.h"

#include "components/Pick.h"
#include "net/message/c2s/CommerceCGMessage.h"
#include "shell/GameConfig.h"
#include "shell/StageManager.h"
#include "view/common/Labels.h"
#include "view/common/lists/RowList.h"

namespace {

struct Look {
    double itemHeight, itemWidth;
    int textSize;
};
constexpr Look phoneLook{.itemHeight = 40, .itemWidth = 170, .textSize = 24};
constexpr Look tabletLook{.itemHeight = 26, .itemWidth = 90, .textSize = 14};
const Look& look() { return pickByTree(phoneLook, tabletLook); }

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
    // A fill of alpha 0 gives the item the extent of its whole entry, not just of its label, while
    // drawing nothing visible.
    graphics().beginFill(0, 0).drawRect(0, 0, own.itemWidth, own.itemHeight).endFill();
}

void CommerceOperateItem::setData(const CommerceMemberFuncInfoData& function) {
    label_->setText(function.title);
    memberId_ = function.memUuid;
    typeId_ = function.typeId;
}

void CommerceOperateItem::tapItem(Event&) {
    CommerceOperateManager::getInstance()->choose(memberId_, typeId_);
    // Items outlive the menu they were tapped in, so a highlight left on could show again with the
    // next member's menu.
    highlight_->setVisible(false);
}

void CommerceOperateItem::mouseOver(Event&) { highlight_->setVisible(true); }
void CommerceOperateItem::mouseOut(Event&) { highlight_->setVisible(false); }

void WebOperateList::build() {
    items_ = add(RowList<CommerceOperateItem>::create(
        {.step = {0, look().itemHeight}, .first = {0, listTop}},
        {.make = {this, [] { return make<CommerceOperateItem>(); }}, .fill = {this, &WebOperateList::fillItem}}));
}

void WebOperateList::fillItem(CommerceOperateItem& item, int index) { item.setData(functions_.at(std::size_t(index))); }

void WebOperateList::setData(const std::vector<CommerceMemberFuncInfoData>& functions) {
    functions_ = functions;
    items_->setCount(int(functions_.size()));
    const Look& own = look();
    // The frame grows with the entries: three on the phone give 3 * 40 + 2 * 5 = 130, on the
    // tablet 3 * 26 + 10 = 88. Clearing first keeps the frame of the previous menu from staying
    // underneath.
    graphics()
        .clear()
        .lineStyle(border, borderInk)
        .beginFill(0, fillAlpha)
        .drawRoundRect(0, 0, own.itemWidth, double(functions.size()) * own.itemHeight + 2 * listTop, cornerSize)
        .endFill();
}

double WebOperateList::bgWidth() const { return look().itemWidth; }

void CommerceOperateManager::showOperate(const std::vector<CommerceMemberFuncInfoData>& functions, Point at,
                                         PlayerDetails::WayBack wayBack) {
    // Kept until an entry is tapped, since choose needs it long after this call has returned.
    wayBack_ = std::move(wayBack);
    if (!operateSprite_) operateSprite_ = make<WebOperateList>();
    operateSprite_->setData(functions);
    const auto layer = continer.lock();
    if (!layer) return;
    const Point point = layer->globalToLocal(at);
    const double width = operateSprite_->bgWidth();
    // A menu that would cross the right edge opens to the left of the point instead. On a stage
    // 640 wide, a phone menu at x 600 would end at 770, so it is placed at 430.
    operateSprite_->setPosition(point.x + width > StageManager::stageWidth() ? point.x - width : point.x, point.y);
    layer->add(operateSprite_);
}

void CommerceOperateManager::choose(Long memberId, s32 typeId) {
    PlayerDetails::expect(wayBack_);
    CommerceCGMessage::CG_CLICK_COMMERCE_MEMBER_FUNC(memberId, typeId);
}

// The list is only taken off its parent and stays owned here for the next showOperate. Before the
// first menu there is nothing to remove.
void CommerceOperateManager::hideList() {
    if (operateSprite_) operateSprite_->removeFromParent();
}
