/*
 * Draws a health bar from two stretched layers and a text label, in a phone and a tablet look. The
 * build step creates the layers back to front and fills them with a placeholder value. Setting a
 * value moves both layers at once, while drops go into a queue that a frame handler works through,
 * shortening the front layer first and the trailing one afterwards. The handler is connected to
 * the frame clock just while values wait or a drain is due. Both layers take their lengths from
 * the same full value, so that must be stored before any length is worked out.
 */
#include "view/boss/BloodBar.h"

#include <algorithm>
#include <cmath>

#include "platform/Clock.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Image.h"
#include "view/common/Labels.h"

namespace {

constexpr BloodBarBase::Look phoneLook{.frame = "bossBloodBg",
                                       .cup = nullptr,
                                       .trailing = "bossDropBloodShow",
                                       .front = "bossBloodShow",
                                       .width = 430,
                                       .labelSize = 22};
constexpr BloodBarBase::Look tabletLook{.frame = "webBossBloodBg",
                                        .cup = "webBossBloodCup",
                                        .trailing = "webBossDropBloodShow",
                                        .front = "webBossBloodShow",
                                        .width = 368,
                                        .cupWidth = 366,
                                        .cupX = -1,
                                        .labelSize = 12};

// Trailing widths are whole pixels, so taking off half a pixel and rounding down removes exactly
// one: 426 becomes 425.5, then 425.
constexpr double frontInset = 2, drainStep = 0.5;

constexpr double roundedEnd = 8;  // of the layers' pictures, which keep it at any length

/// Only the middle of a layer's picture stretches, between its rounded ends.
void keepEnds(NineSlice& layer) {
    if (const Image* picture = layer.image())
        layer.setGrid(Rect{roundedEnd, 0, picture->width() - 2 * roundedEnd, double(picture->height())});
}

/// A layer is never narrower than its two ends, so a sliver of health still shows.
void setLength(NineSlice& layer, double length) {
    const Image* picture = layer.image();
    // With a grid from keepEnds this is the two ends together, 16 pixels; without one there is no
    // minimum.
    const double ends = picture && layer.grid() ? picture->width() - layer.grid()->width : 0;
    layer.setWidth(std::max(length, std::trunc(ends)));
}

}  // namespace

BloodBar::BloodBar() : BloodBarBase(phoneLook) {}

WebBloodBar::WebBloodBar() : BloodBarBase(tabletLook) {}

void BloodBarBase::build() {
    const auto frame = addPicture(this, look_.frame);
    if (look_.cup) addFrame(this, look_.cup, {look_.cupX, 0, look_.cupWidth, frame->height()});
    trailing_ = addFrame(this, look_.trailing, {0, 0, look_.width, look_.height});
    front_ = addFrame(this, look_.front, {0, frontInset, look_.width, look_.height - 2 * frontInset});
    keepEnds(*trailing_);
    keepEnds(*front_);
    label = addLabel(this, "", {}, {.size = look_.labelSize, .color = 0xFFFFFF, .bold = true});
    label->setY(std::floor((look_.height - look_.labelSize - 2) / 2));
    // Needs both layers and the label, so it comes last.
    setBloodValue(1000, 1000);
}

double BloodBarBase::length(int value) const {
    if (totalNum_ <= 0) return 0;
    // At width 430, 500 of 1000 gives 215 - 4 = 211. A tiny value would go negative and is held at
    // 0, which setLength then widens to the ends.
    return std::max(0.0, std::floor(look_.width * (double(value) / totalNum_) - 4));
}

void BloodBarBase::setBloodValue(int value, int full) {
    currentNum_ = value;
    totalNum_ = full;
    setValue(std::min(value, full));
    trailing_->setWidth(front_->width());
    trailing_->setVisible(front_->visible());
    // Cancels a drain still under way, since both layers now match.
    startDrop_ = dropArmed_ = false;
}

/// The front layer and the label; the trailing layer keeps its length.
void BloodBarBase::setValue(int value) {
    const double shown = length(value);
    front_->setVisible(value > 0 && totalNum_ > 0);
    setLength(*front_, shown);
    label->setText(std::to_string(std::max(0, value)) + "/" + std::to_string(totalNum_));
    label->setX(std::floor((look_.width - label->width()) / 2));
}

void BloodBarBase::dropBlood(const std::vector<int>& values) {
    bloodDropArr_.insert(bloodDropArr_.end(), values.begin(), values.end());
    setRunning(true);
}

void BloodBarBase::setRunning(bool running) {
    // Keeps step from being connected twice when drops arrive during a drain.
    if (running == running_) return;
    running_ = running;
    running ? Clock::frame().connect(this, &BloodBarBase::step) : Clock::frame().disconnect(this, &BloodBarBase::step);
}

/// One queued value a frame, from the newest end, and the trailing layer a pixel nearer its length.
void BloodBarBase::step() {
    // A drop armed in the previous frame starts draining now, so the full stripe stands for one
    // frame.
    if (std::exchange(dropArmed_, false)) startDrop_ = true;
    if (!bloodDropArr_.empty()) {
        const int value = bloodDropArr_.back();
        bloodDropArr_.pop_back();
        // With health at 1000, the list 900, 800, 700 applies 700 first; 800 and 900 are then
        // discarded as not lower.
        if (value >= 0 && value < currentNum_) {
            currentNum_ = value;
            setValue(value);
            dropArmed_ = true;
        }
    }
    if (startDrop_) {
        // Worked out anew each frame, so a further hit during the drain just moves the goal.
        const double target = length(currentNum_);
        if (trailing_->visible() && trailing_->width() > front_->width() && trailing_->width() - drainStep > target) {
            trailing_->setWidth(std::floor(trailing_->width() - drainStep));
        } else {
            setLength(*trailing_, target);
            startDrop_ = false;
        }
        if (currentNum_ <= 0 || totalNum_ <= 0) trailing_->setVisible(false);
    }
    // Values that wait keep it going, so a list is never left half applied.
    if (!startDrop_ && !dropArmed_ && bloodDropArr_.empty()) setRunning(false);
}
