/*
 * Fills a cell from an item record and turns touches on it into a drag, a double tap, or a call on
 * the slot that holds it. A pick-up is immediate until a double-tap handler has been set; from
 * then on it waits on a timer, which a release or a double tap cancels. During a drag the cell
 * stays in its slot, faded, while the cursor carries its image.
 */
#include "view/common/items/Item.h"

#include "components/GameImage.h"
#include "net/message/data/CommonItem.h"
#include "resource/PathProxy.h"
#include "shell/touch/CursorManager.h"
#include "utils/ColorUtil.h"
#include "view/common/items/ItemGrid.h"
#include "view/common/tips/TipsPanel.h"

namespace {

constexpr double pickUpDelay = 240;  // milliseconds

}  // namespace

Item::Item() : pendingPickUp_(pickUpDelay, 1) {}

void Item::build() {
    pendingPickUp_.completed.connect(this, [this] {
        // The finger may have been lifted where this cell was not told of it, so the touch is
        // checked again when the delay ends.
        if (Touch::isMouseDown) pickUp();
    });
}

Item::~Item() = default;

void Item::setData(const Object* record, ItemGridType kind) {
    containerType = kind;
    itemData_ = record;
    if (!record) return dropPicture();
    if (!picture_) picture_ = add(make<GameImage>(GameImageType::ITEM_ICON, true));

    const CommonItem* item = commonItem();
    if (!item) return;
    itemId = item->uuid;
    itemNum = item->count;
    itemBagIndex = item->index;
    wornPosition = item->position;
    setbagId(item->bagId);
    // The icon is loaded only when its name changes: the same record set twice loads it once. The
    // exchange has already stored the new name when the path is built.
    if (std::exchange(iconName_, item->icon) != item->icon) picture_->setImagePath(PathProxy::getItemIcon(iconName_));
}

const CommonItem* Item::commonItem() const { return dynamic_cast<const CommonItem*>(itemData_.get()); }

void Item::clearItem() {
    if (picture_) picture_->dispose();
    // Forgetting the name makes the next `setData` load the icon again, even if it is the same
    // one.
    iconName_.clear();
}

void Item::dropPicture() {
    if (picture_) std::exchange(picture_, nullptr)->removeFromParent();
    iconName_.clear();
}

void Item::dispose() {
    dropPicture();
    doubleClickHandler_ = nullptr;
    dragEndHandler = nullptr;
}

void Item::setDoubleClickHandler(Callback<void(Event&)> handler) {
    doubleClickHandler_ = std::move(handler);
    if (!doubleClickHandler_) return;
    awaitsDoubleTaps_ = true;
    on(EventType::DoubleClick).connect(this, &Item::doubleTapped);
}

void Item::doubleTapped(Event& event) {
    // The connection outlives the handler, so a double tap can still arrive after `dispose` or a
    // null handler.
    if (!doubleClickHandler_) return;
    pendingPickUp_.reset();
    doubleClickHandler_(event);
    TipsPanel::getInstance()->hide();
}

void Item::startItemDarg() {
    if (!canDrag) return;
    if (!awaitsDoubleTaps_) return pickUp();
    // Each touch starts the full 240 ms anew: one released after 100 ms picks nothing up, and the
    // next does not inherit those 100.
    pendingPickUp_.reset();
    pendingPickUp_.start();
}

void Item::pickUp() {
    CursorManager* drag = CursorManager::getInstance();
    drag->item = this;
    drag->content = this;
    if (picture_) {
        drag->cursor->setImage(picture_->image());
        ColorUtil::fadeColor(picture_);
    }
    drag->cursor->startDrag({}, true);
}

void Item::stopItemDrag() {
    pendingPickUp_.reset();  // or the next touch, wherever it lands, would pick this cell up
    dragEndHandler(this);
    CursorManager* drag = CursorManager::getInstance();
    drag->item = nullptr;
    drag->content = nullptr;
    drag->cursor->setImage(nullptr);
    drag->cursor->stopDrag();
    if (picture_) ColorUtil::deFadeColor(picture_);
}

void Item::touchUp(Event& event) {
    pendingPickUp_.reset();
    // A parent that is not a slot gets nothing, and the release ends here.
    if (const auto slot = cast<IItemGrid>(parent())) slot->touchUp(event);
}

void Item::tapItem(Event& event) {
    if (const auto component = cast<IComponentTouch>(parent())) component->tapItem(event);
}
