/*
 * Fills and empties a chip cell and answers its taps and tooltips, with two looks that differ in
 * the count's place, the ring and the tooltip's price. chip_ is the state behind it all: setData
 * stores it, clearItem drops it, and without it no tooltip opens.
 */
#include "view/chips/ChipItem.h"

#include "components/TipsHost.h"
#include "net/message/data/CommonItem.h"
#include "utils/ColorUtil.h"
#include "view/common/Labels.h"
#include "view/common/tips/TipsContent.h"

namespace {

constexpr int tipWidth = 210;

constexpr ChipItemBase::Look phoneLook{
    .label = {20, 50, 60, 28}, .labelSize = 24, .unitPriceWithoutLabel = false, .clearTakesRing = true};
constexpr ChipItemBase::Look webLook{
    .label = {27, 35, 24, 15}, .labelSize = 12, .unitPriceWithoutLabel = true, .clearTakesRing = false};

}  // namespace

ChipItem::ChipItem(int gridIndex) : ChipItemBase(gridIndex, phoneLook) {}
WebChipItem::WebChipItem(int gridIndex) : ChipItemBase(gridIndex, webLook) {}

void ChipItemBase::setData(const Object* record, ItemGridType kind) {
    Item::setData(record, kind);
    if (const auto* chip = dynamic_cast<const CommonItem*>(record)) chip_ = chip;
    if (!showLabel_ || !chip_) return;
    // The label is made with the first chip that needs it, so a cell whose count was switched off
    // before filling never gets one. Switching it on later shows a count only from the next
    // setData.
    if (!label_) {
        label_ = addLabel(this, "", look_.label, {.size = look_.labelSize, .color = 0xFFFFFF, .align = Align::Right});
    }
    label_->setText(std::to_string(chip_->count));
}

void ChipItemBase::clearItem() {
    Item::clearItem();
    if (look_.clearTakesRing) ColorUtil::removeColorRing(this);
    if (label_) label_->setText("");
    chip_ = nullptr;
}

void ChipItemBase::setShowLabel(bool shown) {
    showLabel_ = shown;
    if (label_) label_->setVisible(shown);
}

void ChipItemBase::showTips(Event& event) {
    if (!chip_) return;
    const bool unitPrice = look_.unitPriceWithoutLabel && !showLabel_;
    TipsHost::show({TipsContent::getChipHtmlString(chip_, unitPrice), event.stagePoint, tipWidth});
}

void ChipItemBase::tapItem(Event&) {
    if (canSelected) ColorUtil::addColorRing(this);
    if (touchHandler) touchHandler(gridIndex_);
}
