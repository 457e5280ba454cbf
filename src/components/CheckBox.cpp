/*
 * Draws a box from a frame, a mark and an optional label, and turns taps into a change of state
 * followed by a callback. The mark's place among the children is the state itself: there is no
 * separate flag to keep in step. The label is made at the first text, from the width and filters
 * stored until then. The variants add a pause between taps and a tooltip.
 */
#include "components/CheckBox.h"

#include "components/Pictures.h"
#include "components/TipsHost.h"
#include "platform/Clock.h"
#include "resource/EmbedResource.h"
#include "utils/TextUtils.h"

namespace {

constexpr double labelGap = 5;
constexpr int lineSlack = 3;  // a line counts as this much higher than its text size
constexpr Point framelessLabel{50, 10};
constexpr int tapDelay = 500;  // milliseconds

// Rounds toward the lower whole number, 7 to 3 and -7 to -4, so that a label taller than its frame
// also lands on a whole pixel.
double halvedDown(double value) { return std::floor(toInt(value) / 2.0); }

}  // namespace

CheckBox::CheckBox(const CheckBoxOptions& options, Callback<> click)
    : dianSkin_(make<Bitmap>(EmbedResource::getEmbedResource(options.radio ? "dian" : "gou"))),
      clickHandler_(std::move(click)),
      inGroup_(options.inGroup) {
    index = options.index;
    setChildrenTouchable(false);
}

void CheckBox::build() { kaungSkin_ = addPicture(this, "kuang"); }

void CheckBox::setSkin(Image* mark, Image* frame) {
    dianSkin_->setImage(mark);
    kaungSkin_->setImage(frame);
}

void CheckBox::setSelected(bool selected) {
    if (dianSkin_) selected ? addChild(dianSkin_) : removeChild(dianSkin_);
}

void CheckBox::setLabel(std::string_view text, int size, Color color, bool isBold) {
    if (label_) return label_->setText(text);
    const Image* frame = kaungSkin_->image();
    // Centres one line beside the frame: a frame 40 high with text of size 24 leaves 40 - 24 - 3 =
    // 13, so the label stands at 6.
    const Point place =
        frame ? Point{frame->width() + labelGap, halvedDown(frame->height() - size - lineSlack)} : framelessLabel;
    label_ = add(TextUtils::createTextField(text, {.size = size, .color = color, .width = labelWidth_, .bold = isBold}),
                 place);
    label_->setFilters(labelFilters_);
}

// Lets setLabel() make the field if there is none, then fills it with the mark-up. The height is
// measured only after that, since mark-up may run to several lines or sizes.
void CheckBox::setHtmlLabel(std::string_view markup, int size, Color color, bool isBold) {
    setLabel("", size, color, isBold);
    label_->setMarkup(markup);
    label_->setY(halvedDown(kaungSkin_->localBounds().height - label_->textHeight()));
}

void CheckBox::setLabelWidth(double width) {
    labelWidth_ = width;
    if (!label_) return;
    label_->setWordWrap(width > 0);
    label_->setWidth(width);
}

void CheckBox::setLabelFilters(Filters filters) {
    labelFilters_ = std::move(filters);
    if (label_) label_->setFilters(labelFilters_);
}

// Afterwards selected() is false and setSelected() does nothing, but the skin and label setters
// need the frame and must not be called.
void CheckBox::dispose() {
    removeChildren();
    kaungSkin_ = dianSkin_ = nullptr;
    label_ = nullptr;
}

void CheckBox::tapItem(Event&) {
    inGroup_ ? reportTap() : setSelected(!selected());
    clickHandler_();
}

void CheckBoxWithDelay::tapItem(Event& event) {
    if (Clock::now() < readyAt_) return;
    CheckBox::tapItem(event);
    // Counted from the end of the callback, so a slow one does not use up the pause. A tap that is
    // ignored does not lengthen it.
    readyAt_ = Clock::now() + tapDelay;
}

void CheckBoxWithTips::showTips(Event& event) { TipsHost::show({tips, event.stagePoint, tipWidth}); }
