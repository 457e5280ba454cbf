/*
 * Pressing a soul that holds data opens its tooltip at the press point; an item without data shows
 * nothing.
 */
#include "view/souls/ShangHunBagItem.h"

#include "components/TipsHost.h"
#include "view/common/tips/TipsContent.h"

namespace {

constexpr int tipWidth = 200, tipInset = 2, tipExtraHeight = 5;

}  // namespace

void ShangHunBagItem::showTips(Event& event) {
    if (const CommonItem* soul = commonItem())
        TipsHost::show({TipsContent::getSoulHtmlString(soul), event.stagePoint, tipWidth, tipInset, tipExtraHeight});
}
