/*
 * Shows the player's experience with delimiters and follows the bound value. While there is no
 * player record, nothing is bound and the item keeps its initial text.
 */
#include "view/common/PracticeItem.h"

#include "model/PlayerDataLocator.h"
#include "utils/StringUtil.h"

PracticeItem::PracticeItem(const MoneyLook& look) : MoneyItem(MoneyKind::Experience, look) {}

void PracticeItem::build() {
    MoneyItem::build();
    if (const auto& human = PlayerDataLocator::getInstance()->humanInfo)
        BindingUtils::bindSetter({this, &PracticeItem::showPoints}, human->exp);
}

void PracticeItem::showPoints(int points) {
    setText(StringUtil::insertDelimiter(std::to_string(points)));
    detailMoney = points;
}
