/*
 * Lays out the page bar of a map and turns its pages: two arrows around a number on the phone, and
 * on the tablet also a name and a number field with its button. Typing only caps the field's text;
 * the page turns when go() hands a clamped number to the base class's pageChange. Both layouts
 * hand their number field to the base class as pageField_.
 */
#include "view/common/maps/ZonePageNav.h"

#include <algorithm>

#include "components/InputText.h"
#include "lang/Texts.h"
#include "platform/Numbers.h"
#include "platform/display/Bitmap.h"
#include "platform/text/TextField.h"
#include "resource/EmbedResource.h"
#include "view/common/Labels.h"

namespace {

constexpr int goText = 225;  // Go
constexpr double phoneArrowsApart = 150;
constexpr Rect tabletLabel{44, 8, 150, 22}, tabletField{198, 7, 46, 24};
constexpr double tabletGoX = 250, tabletRightX = 316;

}  // namespace

void ZonePageNav::build() {
    ground_ = add(make<Bitmap>(EmbedResource::getEmbedResource("zonePageBg")));
    leftBtn_ = add(makeArrow(LEFT, {.skin = "zonePageLeft"}), {8, 6});
    rightBtn_ = add(makeArrow(RIGHT, {.skin = "zonePageRight"}), {8 + phoneArrowsApart, 6});
    pageField_ =
        addLabel(this, "1", {60, 9, 96, 50}, {.size = 36, .color = 0xFFFFFF, .align = Align::Center, .bold = true});
}

void WebZonePageNav::build() {
    ground_ = add(make<Bitmap>(EmbedResource::getEmbedResource("webZonePageBg")));
    leftBtn_ = add(makeArrow(LEFT, {.skin = "webZonePageLeft"}), {6, 5});
    // White and small on the bar's dark ground, where the field's black and 32 would not read nor hold a name.
    label_ = addLabel(this, "", tabletLabel, {.size = 14, .color = 0xFFFFFF});
    input_ = add(make<InputText>(tabletField.width, tabletField.height, "0-9"), tabletField.topLeft());
    input_->setDefaultFormat({.size = 14, .color = 0xFFFFFF, .bold = true, .align = Align::Center});
    input_->maxChars = 4;
    input_->edited.connect(this, &WebZonePageNav::typed);
    go_ = add(Button::create(tr(goText), {this, &WebZonePageNav::go}, {.skin = "webZonePageGo"}),  // Go
              {tabletGoX, 5});
    rightBtn_ = add(makeArrow(RIGHT, {.skin = "webZonePageRight"}), {tabletRightX, 5});
    pageField_ = input_;
}

void WebZonePageNav::setLabel(const std::string& name) { label_->setText(name); }

void WebZonePageNav::showPage() { input_->setText(std::to_string(currentPage_)); }

void WebZonePageNav::typed() {
    const std::string text = input_->text();
    // Only the upper end is held while typing, and an empty field is let stand so that a number
    // can be retyped: with 12 pages, 15 becomes 12 at once, while 0 waits for go().
    if (!text.empty() && toInt(text) > totalPage_) input_->setText(std::to_string(totalPage_));
}

void WebZonePageNav::go() {
    const int page = std::clamp(toInt(input_->text()), 1, totalPage_);
    if (page != currentPage_) return pageChange(page);
    // The page is already the current one, so only the field is rewritten, as when 0 typed on page
    // 1 goes back to 1.
    showPage();
}
