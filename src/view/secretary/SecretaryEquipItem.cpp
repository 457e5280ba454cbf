/*
 * Puts an item view into a grid place or empties that place, and leaves the tooltip's text to the
 * screen through onTips.
 */
#include "view/secretary/SecretaryEquipItem.h"

#include "model/BagModelLocator.h"
#include "view/common/tips/TipsContent.h"
#include "view/common/tips/TipsPanel.h"

void SecretaryEquipItem::showIn(ItemGrid* place, const CommonItem* piece, ItemGridType kind) {
    // Null is passed on as well, so that no old piece is left for showTips() to report.
    setData(piece, kind);
    piece ? place->setItem(this) : place->clear();
}

void SecretaryEquipItem::showTips(Event& event) {
    if (commonItem()) onTips(this, event);
}

void compareWithWorn(const CommonItem& piece, Long secretaryId, int width) {
    const auto worn =
        BagModelLocator::getInstance()->getSecretaryEquip(secretaryId, BagModelLocator::getIndexByPos(piece.position));
    TipsPanel::getInstance()->setOtherTips(TipsContent::getEquipTipsHtmlString(worn, -1, true), {.width = width});
}
