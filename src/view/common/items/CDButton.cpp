/*
 * Draws a button as one skin with one text field over it, which shows either the label or the time
 * left. `setCDLeftTime` picks between the two and keeps the choice in `counting_`, which later
 * decides where a tap goes. Both ways of setting the text end in `fitLabel`, so the line is fitted
 * to the skin again each time.
 */
#include "view/common/items/CDButton.h"

#include "components/FitLine.h"
#include "components/Pick.h"
#include "shell/GameConfig.h"
#include "utils/ColorUtil.h"
#include "utils/FilterUtil.h"
#include "utils/TextUtils.h"
#include "utils/TimeString.h"
#include "view/common/Labels.h"

namespace {

constexpr Color ink = ColorUtil::DefaultButtonTextColor, disabledInk = 0x808080;
constexpr double labelSlack = 8;

struct Look {
    int textSize;
};
constexpr Look phoneCDLook{.textSize = 32};
constexpr Look tabletCDLook{.textSize = 16};

const Look& look() { return pickByTree(phoneCDLook, tabletCDLook); }

Filters lettering() {
    return {FilterUtil::getGradientBevelFilter(0x7A3A10, ink), TextUtils::getGlowFilter(0xFFE9A8, 4)};
}

}  // namespace

CDButton::CDButton(std::string label, Callback<> onTap, Callback<> onKillCD, bool startWithMinute)
    : label_(std::move(label)),
      onTap_(std::move(onTap)),
      onKillCD_(std::move(onKillCD)),
      startWithMinute_(startWithMinute) {}

void CDButton::build() {
    skin_ = addPicture(this, "button");
    text_ = add(make<TextField>());
    // Still 0 unless `setLabelTextSize` ran before the build; then the tree's own size applies, 32
    // on the phone and 16 on the tablet.
    if (textSize_ == 0) textSize_ = look().textSize;
    text_->setDefaultFormat({.size = double(textSize_), .color = color_, .bold = true, .align = Align::Center});
    text_->setTouchable(false);
    text_->setFilters(lettering());
    setLabelText(label_);
}

CDButton::~CDButton() = default;

// Keeps no clock of its own: the caller passes each new value. With 90 the text is a time and taps
// go to `onKillCD_`; with 0 the label returns and taps go to `onTap_`.
void CDButton::setCDLeftTime(int seconds) {
    counting_ = seconds > 0;
    const std::string time =
        startWithMinute_ ? TimeString::getMinuteTimeFormat(seconds) : TimeString::getTimeFormat(seconds);
    resetLabel(colored(counting_ ? time : label_, color_, {.size = textSize_, .bold = true}));
}

void CDButton::resetLabel(const std::string& markup) {
    text_->setMarkup(markup);
    fitLabel();
}

void CDButton::setLabelText(const std::string& text) {
    text_->setText(text);
    fitLabel();
}

void CDButton::setLabelColor(Color color) {
    color_ = color;
    text_->setFilters({});
    text_->setTextColor(color);
    setLabelText(label_);
}

void CDButton::setLabelTextSize(int size) {
    textSize_ = size != 0 ? size : look().textSize;
    // Before the build there is no field yet; the size waits in `textSize_`, where `build` finds
    // it.
    if (!text_) return;
    TextFormat format = text_->defaultFormat();
    format.size = size;
    text_->setDefaultFormat(format);
    setLabelText(label_);
}

void CDButton::setSkinClass(Image* picture) {
    skin_->setImage(picture);
    fitLabel();
}

void CDButton::fitLabel() {
    // Without a picture the skin gives no width to fit into; `setSkinClass` fits the label once
    // one is set.
    if (skin_->image()) fitLine(text_, skin_->localBounds(), labelSlack);
}

void CDButton::setEnable(bool enabled) {
    // A repeated call with the same state stops here and leaves the text colour and filters as
    // they are.
    if (std::exchange(enabled_, enabled) == enabled) return;
    setTouchable(enabled);
    text_->setTextColor(enabled ? color_ : disabledInk);
    text_->setFilters(enabled ? lettering() : Filters{});
    skin_->setFilters(enabled ? Filters{} : Filters{ColorUtil::fadeFilter});
}

void CDButton::touchOnItem(Event&) { skin_->setFilters({FilterUtil::getButtonBrightnessFilter()}); }

void CDButton::touchOutItem(Event&) {
    // A disabled button wears the fade filter on the same skin, and clearing the filters would
    // take that away.
    if (enabled_) skin_->setFilters({});
}

void CDButton::tapItem(Event&) { counting_ ? onKillCD_() : onTap_(); }
