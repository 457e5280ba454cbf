/*
 * Turns the knob's x into whole values: during a drag the knob reports its x at each frame, and
 * knobMoved cuts it into places and calls the owner only when the place changes.
 * setCurrentPosition goes the other way and moves the knob without a callback.
 */
#include "components/SliderBar.h"

#include "components/Pictures.h"
#include "platform/Clock.h"
#include "platform/display/Bitmap.h"
#include "shell/touch/TouchContracts.h"

namespace {

constexpr double trackY = 4, trackThickness = 2, draggedKnobY = 3.5;
constexpr int longestDrag = 1000;  // frames

}  // namespace

/// The knob.
class SliderBar::HuaKuai final : public Sprite, public IDrag {
public:
    HuaKuai(double travel, Callback<void(double)> onMove) : travel_(travel), onMove_(std::move(onMove)) {
        const auto picture = addPicture(this, "dian");
        picture->setPosition(-picture->width() / 2, -picture->height() / 2);
    }

    void startItemDarg() override {
        // A count above 0 marks a drag in progress. Once it has run out the drag has ended by
        // itself, and stopItemDrag reports nothing more.
        framesLeft_ = longestDrag + 1;
        startDrag(Rect{0, draggedKnobY, travel_, 0});
        Clock::frame().connect(this, &HuaKuai::tick);
    }

    void stopItemDrag() override {
        if (framesLeft_ > 0) onMove_(x());  // the finger may have moved since the last frame
        endDrag();
    }

    void endDrag() {
        framesLeft_ = 0;
        Clock::frame().disconnect(this);
        stopDrag();
    }

private:
    void tick() {
        onMove_(x());
        if (--framesLeft_ <= 0) endDrag();
    }

    double travel_;
    Callback<void(double)> onMove_;
    int framesLeft_ = 0;
};

SliderBar::SliderBar(double length, double trackLength, Callback<void(int)> onSlide)
    : length_(length), trackLength_(trackLength > 0 ? trackLength : trackThickness), onSlide_(std::move(onSlide)) {}

void SliderBar::build() {
    add(make<Shape>())->graphics().beginFill(0xFFFFFF).drawRect(0, trackY, trackLength_, trackThickness);
    knob_ = add(make<HuaKuai>(trackLength_, Callback<void(double)>{this, &SliderBar::knobMoved}), {0, trackY});
}

SliderBar::~SliderBar() = default;

void SliderBar::setRange(int minValue, int maxValue) {
    minValue_ = minValue;
    maxValue_ = maxValue;
    // Subtracting as double keeps a very wide range from overflowing int.
    steps_ = double(maxValue) - minValue;
}

void SliderBar::setCurrentPosition(double value) {
    value_ = value;
    knob_->setX(value / maxValue_ * trackLength_);
}

void SliderBar::dispose() {
    knob_->endDrag();
    removeChildren();
}

void SliderBar::knobMoved(double x) {
    // With length 180 and track 160, x = 80 is place 90, which a range of 0 to 100 turns into 50.
    const int place = toInt(x * length_ / trackLength_);
    if (!onSlide_ || std::exchange(reportedPlace_, place) == place) return;
    const int value = minValue_ + toInt(place * steps_ / length_);
    // Inside the handler currentPosition() still gives the former value.
    onSlide_(value);
    value_ = value;
}
