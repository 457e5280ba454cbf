#include "view/chips/ChipEquip.h"

#include "components/GameImage.h"
#include "components/TipsHost.h"
#include "net/message/data/CommonItem.h"
#include "platform/display/Shape.h"
#include "resource/PathProxy.h"
#include "utils/FilterUtil.h"
#include "view/common/tips/TipsContent.h"

namespace {

constexpr Color boxColor = 0xFF2400;

}  // namespace

void ChipEquip::build() {
    // The whole square takes touches, empty or not.
    add(make<Shape>())->graphics().beginFill(0x000000, 0).drawRect(0, 0, look_.side, look_.side).endFill();
    icon_ = add(make<GameImage>(GameImageType::ITEM_ICON, true));
    box_ = add(make<Shape>());
    box_->graphics().lineStyle(2, boxColor).drawRect(1, 1, look_.side - 2, look_.side - 2);  // within the square
    box_->setFilters(FilterUtil::getTargetSelectedFilterArray());
    box_->setVisible(false);
}

void ChipEquip::setData(const CommonItem* item) {
    item_ = item;
    if (!item) return icon_->dispose();
    // Names that the server gives become paths only through the path builder, which keeps them below their root.
    icon_->setImagePath(PathProxy::getItemIcon(item->icon));
    icon_->setWidth(look_.side);
    icon_->setHeight(look_.side);
}

void ChipEquip::setSelected(bool selected) { box_->setVisible(selected); }

void ChipEquip::showTips(Event& event) {
    if (item_) TipsHost::show({TipsContent::getEquipTipsHtmlString(item_), event.stagePoint, look_.tipWidth});
}
