/*
 * Moves an index on a tap of either arrow, then calls the owner's handler, which therefore reads
 * the new index. With looping the index wraps; without it, the arrow at an end is disabled, and
 * that alone keeps a tap from leaving the range.
 */
#include "components/ScrollView.h"

namespace {

constexpr Size smallArrow{26, 28};

ButtonOptions arrowOptions(ScrollView::Style style, bool left) {
    if (style == ScrollView::Style::Shot) return {.skin = "RightShotArrow", .index = 1};
    if (style == ScrollView::Style::Small)
        return {.skin = left ? "commonLeftArrow" : "commonRightArrow", .index = 1, .stretch = smallArrow};
    return {.index = 1, .kind = left ? ButtonType::SHOTARROWLEFT : ButtonType::SHOTARROWRIGHT};
}

}  // namespace

ScrollView::ScrollView(Button::Click onLeft, Button::Click onRight, const Options& options)
    : onLeft_(std::move(onLeft)), onRight_(std::move(onRight)), options_(options), loop_(options.loop) {}

void ScrollView::build() {
    const Options& options = options_;
    left_ = add(Button::create("", {this, &ScrollView::stepLeft}, arrowOptions(options.style, true)), options.left);
    right_ = add(Button::create("", {this, &ScrollView::stepRight}, arrowOptions(options.style, false)), options.right);
    // Both Shot arrows use one skin, so the left one is mirrored about its own x.
    if (options.style == Style::Shot) left_->setScaleX(-1);
}

void ScrollView::setIndex(int index, int total) {
    index_ = index;
    total_ = total;
    if (!inRange(index)) return;
    if (!loop_) return stopAtEnds();
    // A lone entry has nowhere to wrap to, so both arrows go dead.
    left_->setEnable(total != 1);
    right_->setEnable(total != 1);
}

void ScrollView::setCurrentIndex(int index) {
    if (!inRange(index)) return;
    index_ = index;
    if (!loop_) stopAtEnds();
}

void ScrollView::stepLeft(Button* arrow) {
    // With 5 entries and looping, 0 goes to 4.
    index_ = loop_ && index_ <= 0 ? total_ - 1 : index_ - 1;
    if (!loop_) stopAtEnds();
    onLeft_(arrow);
}

void ScrollView::stepRight(Button* arrow) {
    index_ = loop_ && index_ >= total_ - 1 ? 0 : index_ + 1;
    if (!loop_) stopAtEnds();
    onRight_(arrow);
}

void ScrollView::stopAtEnds() {
    left_->setEnable(index_ != 0);
    right_->setEnable(index_ != total_ - 1);
}
