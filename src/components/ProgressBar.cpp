/*
 * Draws a background, a fill and a label, each made when it is first needed. `setValue` sizes or
 * clips the fill to the value's share and then writes the caption, if the bar has one. A skin or
 * position given before the fill exists waits in its field for `ensureFill`. `dispose` drops the
 * three children but keeps those fields, so the next value builds the bar again.
 */
#include "components/ProgressBar.h"

#include "components/Pick.h"
#include "resource/EmbedResource.h"
#include "utils/ScaleBitmap.h"
#include "utils/StringUtil.h"
#include "utils/TextStyle.h"
#include "utils/TextUtils.h"

namespace {

using Style = ProgressBar::Style;

Ref<ScaleBitmap> backgroundOf(Style style) {
    switch (style) {
        case Style::Charge:
            return make<ScaleBitmap>(EmbedResource::getEmbedResource("chargeProgressBg"), Rect{5, 3, 315, 10});
        case Style::Loading:
            return make<ScaleBitmap>(EmbedResource::getEmbedResource("loadingBarBg"), Rect{20, 3, 406, 32});
        default: return make<ScaleBitmap>(EmbedResource::getProgressBarBgBitmapData(), Rect{20, 5, 264, 10});
    }
}

Ref<Image> fillSkinOf(Style style) {
    switch (style) {
        case Style::Charge: return EmbedResource::getEmbedResource("chargeProgress");
        case Style::Loading: return EmbedResource::getEmbedResource("loadedProgress");
        default: return EmbedResource::getProgressBarBitmapData();
    }
}

struct Look {
    int labelSize;
};
constexpr Look phoneLook{.labelSize = 22}, tabletLook{.labelSize = 12};
const Look& look() { return pickByTree(phoneLook, tabletLook); }

}  // namespace

ProgressBar::ProgressBar(Size size, Caption caption, Style style)
    : labelSize(look().labelSize), size_(size), caption_(caption), style_(style) {}

void ProgressBar::setValue(double value, double max, std::string_view prefix) {
    ensureBackground();
    ensureFill();
    // Only the upper end is capped: 120 of 100 counts as 100. Zero or less takes the fill off the
    // bar but keeps the object for the next value.
    const double shown = std::min(value, max);
    if (shown > 0) {
        // A bar 304 wide at 35 of 100 is filled to 106.4.
        const double filled = size_.width * shown / max;
        if (cutFill_) {
            fill_->setSize(size_.width, size_.height);
            fill_->setClipRect(Rect{0, 0, filled, size_.height});
        } else {
            fill_->setSize(filled, size_.height);
        }
        // Index 1 is above the background at 0 and below the label, even when the label was made
        // first. It needs the background in place, hence `ensureBackground` above.
        addChildAt(fill_, 1);
    } else {
        fill_->removeFromParent();
    }
    if (caption_ == Caption::Fraction) setLabel(StringUtil::format("{0}{1}/{2}", prefix, shown, max));
    if (caption_ == Caption::Percent) setLabel(StringUtil::format("{0}{1}%", prefix, toInt(shown * 100 / max)));
}

void ProgressBar::setLabel(std::string_view text) {
    ensureBackground();
    if (!label_) {
        label_ = add(TextUtils::createTextField("", {.size = labelSize, .color = 0xFFFFFF, .bold = true}));
        // A height of 20 with letters of 12 gives 0; letters of 22 give -5, so the label starts
        // above the bar.
        label_->setY(std::floor((size_.height - labelSize - 8) / 2));
        if (style_ == Style::Charge) label_->setFilters({TextUtils::getGlowFilter(0, 5)});
    }
    label_->setText(text);
    // Done for every text, because the label's width changes with it.
    label_->setX(std::floor((background_->width() - label_->width()) / 2));
}

void ProgressBar::setBgSkin(Image* skin, std::optional<Rect> grid) {
    // A new grid needs a new `ScaleBitmap`. Without one, the present background keeps its grid and
    // only changes its picture.
    if (grid || !background_) {
        removeChild(background_);
        background_ = make<ScaleBitmap>(skin, grid);
        addChildAt(background_, 0);
    } else {
        background_->setBitmapData(skin);
    }
    background_->setSize(size_.width, size_.height);
}

void ProgressBar::setScrollerSkin(Image* skin, std::optional<Rect> grid) {
    fillSkin_ = skin;
    fillGrid_ = grid;
    // With no fill yet, `ensureFill` will use the two fields. With one, only the picture changes
    // now, and the stored grid serves a fill made after `dispose`.
    if (!fill_) return;
    // The size is noted before the picture changes and set again after it, so the bar still shows
    // the same value.
    const Size filled{fill_->width(), fill_->height()};
    fill_->setBitmapData(skin);
    fill_->setSize(filled.width, filled.height);
}

void ProgressBar::resetScrollBarPosition(double x, double y) {
    fillPosition_ = {x, y};
    if (fill_) fill_->setPosition(fillPosition_);
}

void ProgressBar::dispose() {
    removeChildren();
    background_ = fill_ = nullptr;
    label_ = nullptr;
}

void ProgressBar::ensureBackground() {
    if (background_) return;
    background_ = backgroundOf(style_);
    background_->setSize(size_.width, size_.height);
    addChildAt(background_, 0);
}

void ProgressBar::ensureFill() {
    if (fill_) return;
    if (!fillSkin_) fillSkin_ = fillSkinOf(style_);
    const double skinWidth = fillSkin_ ? fillSkin_->width() : 0;
    // Unless a grid was given, 10 pixels at either end keep their shape: a skin 100 wide stretches
    // only its middle 80.
    fill_ = make<ScaleBitmap>(fillSkin_, fillGrid_.value_or(Rect{10, 4, skinWidth - 20, 8}));
    fill_->setPosition(fillPosition_);
}
