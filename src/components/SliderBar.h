#pragma once

#include "platform/display/Sprite.h"

/// A thin track and a knob that is dragged along it to choose a whole number.
///
///     volume_ = add(make<SliderBar>(180, 160, Callback<void(int)>{this, &Page::setVolume}), {300, 40});
///     volume_->setRange(0, 100);
class SliderBar : public Sprite {
public:
    /// The knob's travel is cut into `length` places, and each new place under a drag reports its value.
    SliderBar(double length, double trackLength, Callback<void(int)> onSlide);
    ~SliderBar() override;

    // Until the range is set every place reports 0. Setting it neither moves the knob nor reports.
    void setRange(int minValue, int maxValue);
    void setMinValue(int value) { setRange(value, maxValue_); }
    void setMaxValue(int value) { setRange(minValue_, value); }

    double currentPosition() const { return value_; }
    /// Puts the knob at the value's share of the maximum, without reporting.
    void setCurrentPosition(double value);
    void dispose();

private:
    void build() override;

    class HuaKuai;
    void knobMoved(double x);

    double length_, trackLength_;
    Callback<void(int)> onSlide_;
    Ref<HuaKuai> knob_;
    int minValue_ = 0, maxValue_ = 10;
    double steps_ = 0, value_ = 0;
    std::optional<int> reportedPlace_;
};
