/*
 * Opens the held soul's tooltip at the point of the press; an item without a soul shows none.
 */
#include "view/souls/HuntBagItem.h"

#include "components/TipsHost.h"
#include "view/common/tips/TipsContent.h"

namespace {

constexpr int tipWidth = 140;

}  // namespace

void HuntBagItem::showTips(Event& event) {
    if (const CommonItem* soul = commonItem())
        TipsHost::show({TipsContent::getHuntBagHtmlString(soul), event.stagePoint, tipWidth});
}
