/*
 * Shows marked-up text in a vertical scroller whose height depends on the kind of run. `build`
 * nests the label in a content sprite that the scroller moves, `setData` replaces the text, and a
 * tapped link goes to `ItemLink::tapped`.
 */
#include "view/continuousbattle/GuanQianList.h"

#include "components/Scroller.h"
#include "view/common/Labels.h"
#include "view/continuousbattle/ItemLink.h"

namespace {

constexpr GuanQianListBase::Look phoneLook{
    .view = {160, 120}, .sweepHeight = 130, .negotiationHeight = 120, .textWidth = 150, .textSize = 24};
constexpr GuanQianListBase::Look tabletLook{
    .view = {180, 100}, .sweepHeight = 137, .negotiationHeight = 70, .textWidth = 150, .textSize = 13};

}  // namespace

GuanQianList::GuanQianList() : GuanQianListBase(phoneLook) {}

WebGuanQiaList::WebGuanQiaList() : GuanQianListBase(tabletLook) {}

void GuanQianListBase::build() {
    content_ = make<Sprite>();
    text_ = addLabel(content_.get(), "", {0, 0, look_.textWidth},
                     {.size = look_.textSize, .color = 0xFFFFFF, .touchable = true, .markup = true});
    text_->linkActivated.connect(this, [this](const std::string& link) { ItemLink::tapped(this, link); });
    scroller_ = add(make<Scroller>(look_.view, DirectionType::VERTICAL, content_.get()));
    scroller_->setHorizontalScroll(false);
}

void GuanQianListBase::setData(std::string_view markup) {
    text_->setMarkup(markup);
    // Comes after the new markup, which can change the height of the scrolled content.
    scroller_->update();
}

void GuanQianListBase::changeType(std::string_view kind) {
    // Only the height changes: on the tablet 100 at first, then 137 for a sweep or 70 for a
    // negotiation.
    if (kind == "jingying") scroller_->setHeight(look_.sweepHeight);
    if (kind == "tanpan") scroller_->setHeight(look_.negotiationHeight);
}
