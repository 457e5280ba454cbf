#include "components/TapItem.h"

#include <algorithm>

#include "components/ButtonWithPopNum.h"
#include "components/FitLine.h"
#include "components/Pick.h"
#include "platform/text/TextField.h"
#include "shell/GameConfig.h"
#include "utils/ColorUtil.h"

namespace {

constexpr Color unselectedInk = 0xFFFFFF, selectedInk = ColorUtil::RGB_BROWN;
constexpr double slack = 2 * TextField::gutter;  // of the label's box beyond its text, in both directions

struct Look {
    Point badge;  // where the options place none
};
constexpr Look phoneLook{.badge = {85, -18}}, tabletLook{.badge = {93, -5}};
const Look& look() { return pickByTree(phoneLook, tabletLook); }

std::string oneCharacterALine(std::string_view text) {
    std::string lines;
    for (const char byte : text) {
        const bool startsCharacter = (byte & 0xC0) != 0x80;
        if (startsCharacter && !lines.empty()) lines += '\n';
        lines += byte;
    }
    return lines;
}

}  // namespace

TapItem::TapItem(int index, std::string_view label, Callback<void(int)> onTap, const TabOptions& options)
    : index(index), onTap_(std::move(onTap)), options_(options), labelText_(label) {}

void TapItem::build() {
    const TabOptions& options = options_;
    skin_ = add(make<Bitmap>());
    badge_ = add(make<ButtonWithPopNum>(options.badgeLook));
    label_ = add(make<TextField>());
    if (options.badge) {
        badge_->resetPosition(int(options.badge->x), int(options.badge->y));
    } else {
        badge_->resetPosition(look().badge.x, look().badge.y);
    }
    // A hidden badge counts in the bounds, by which the tutorial points at a tab.
    if (options.vertical) badge_->resetPosition(0, 0);
    label_->setDefaultFormat(
        {.size = double(options.textSize), .color = unselectedInk, .bold = true, .align = Align::Center});
    label_->setTouchable(false);
    const std::string label = labelText_;
    setLabel(label);
}

void TapItem::setLabel(std::string_view text) {
    labelText_ = text;
    if (options_.vertical) return layOutColumn();
    const double width = options_.labelWidth > 0 ? options_.labelWidth : options_.width;
    const Rect face{options_.labelX, 0, width, options_.height};
    if (options_.name) {
        fitName(label_, labelText_, face, slack);
        label_->setY(std::floor(label_->y()));
        return;
    }
    // A fixed label stands at its size, never squeezed, its box the size of its text about the middle of the tab.
    label_->setWordWrap(false);
    label_->setShrinkToFit(false);
    label_->setScaleX(1);
    label_->setText(labelText_);
    // A label narrower than its tab is centred in a box of the tab's width, where its letters fall on the pixels where
    // a box of its own width about the middle would put them, at the tab's own place.
    const double boxWidth = std::max(face.width, label_->textWidth() + slack),
                 height = std::min(label_->textHeight() + slack, face.height);
    label_->setWidth(boxWidth);
    label_->setHeight(height);
    label_->setPosition(face.x - (boxWidth - face.width) / 2, std::floor((face.height - height) / 2));
}

void TapItem::layOutColumn() {
    // One character a line at the label's size, its box as high as its lines about the middle of the tab.
    label_->setWordWrap(true);
    label_->setWidth(options_.width);
    label_->setText(oneCharacterALine(labelText_));
    const double height = label_->textHeight() + slack;
    label_->setHeight(height);
    label_->setPosition(options_.labelX, std::floor((options_.height - height) / 2));
}

void TapItem::refreshNum(int count, bool capped) { badge_->handlePrizeNum(count, capped); }

void TapItem::setSkin(Image* unselected, Image* selected) {
    unselectedSkin_ = unselected;
    selectedSkin_ = selected;
    show(unselected);
}

void TapItem::setSelected(bool selected) {
    selected_ = selected;
    show(selected ? selectedSkin_ : unselectedSkin_);
    label_->setTextColor(selected ? selectedInk : unselectedInk);
    if (parent()) parent()->addChild(this);
}

void TapItem::show(Image* picture) {
    skin_->setImage(picture);
    skin_->setSize(options_.width, options_.height);
}
