/*
 * Builds a secretary's row from one of two looks and shows name and level on two lines. The red
 * selection box is created once and afterwards only shown or hidden.
 */
#include "view/gems/GemEmbedSecItem.h"

#include <fmt/format.h>

#include "net/message/data/SecretaryData.h"
#include "utils/ColorUtil.h"
#include "utils/FilterUtil.h"
#include "view/common/Labels.h"

struct GemEmbedSecItemBase::Look {
    const char* frame;
    Size size;
    Rect text;
    int textSize;
    Align align;
};

namespace {

constexpr GemEmbedSecItemBase::Look gemEmbedSecItemLook{
    .frame = "employeeModelBg", .size = {135, 71}, .text = {6, 11, 123, 60}, .textSize = 24, .align = Align::Center};
constexpr GemEmbedSecItemBase::Look webGemEmbedSecItemLook{
    .frame = "webEmployeeBarBg", .size = {101, 43}, .text = {13, 5, 82, 37}, .textSize = 13, .align = Align::Left};

}  // namespace

void GemEmbedSecItem::build() { layOut(gemEmbedSecItemLook); }
void WebGemEmbedSecItem::build() { layOut(webGemEmbedSecItemLook); }

void GemEmbedSecItemBase::layOut(const Look& look) {
    addFrame(this, look.frame, {0, 0, look.size.width, look.size.height});
    info_ = addLabel(
        this, "", look.text,
        {.size = look.textSize, .color = ColorUtil::RGB_BROWN, .align = look.align, .multiline = true, .bold = true});
    selectedBox_ = add(make<Shape>());
    // Inset by 3 on the left and right: at the phone's width of 135 it runs from 3 to 132.
    selectedBox_->graphics().lineStyle(1, 0xFF2400).drawRect(3, 0, look.size.width - 6, look.size.height);
    selectedBox_->setFilters(FilterUtil::getTargetSelectedFilterArray());
    // A new row starts unmarked until its owner compares ids.
    setSelected(false);
}

void GemEmbedSecItemBase::setData(const SecretaryData& secretary) {
    // Kept for empID and for the tap, so the row needs no reference to the secretary.
    id_ = secretary.id;
    info_->setText(fmt::format("{}\nLv.{}", secretary.name, secretary.level));
}
