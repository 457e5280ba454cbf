#pragma once

#include <deque>
#include <vector>

#include "platform/display/Sprite.h"

class NineSlice;
class TextField;

/// The boss's health: a front layer that jumps to each new value at once, and a trailing layer behind it that keeps the
/// old length and then drains to the new one, a pixel a frame, so that each hit leaves a stripe. A label on top reads
/// current / full.
class BloodBarBase : public Sprite {
public:
    struct Look {
        const char *frame, *cup, *trailing, *front;
        double width, height = 24;
        double cupWidth = 0, cupX = 0;
        int labelSize;
    };

    /// At once, without the drain; the bar counts its drops from here.
    void setBloodValue(int value, int full);
    /// Queues the values; of each list the last is tried first, and only values below the health now are applied.
    void dropBlood(const std::vector<int>& values);

    const NineSlice* frontLayer() const { return front_.get(); }
    const NineSlice* trailingLayer() const { return trailing_.get(); }
    Ref<TextField> label;

protected:
    explicit BloodBarBase(const Look& look) : look_(look) {}
    explicit BloodBarBase(Look&&) = delete;  // the table is kept

private:
    void build() override;
    /// Of a value, in whole pixels; nothing for a full value of 0 or less.
    double length(int value) const;
    void setValue(int value);
    void step();
    void setRunning(bool running);

    const Look& look_;
    Ref<NineSlice> trailing_, front_;
    int currentNum_ = 0, totalNum_ = 0;
    std::deque<int> bloodDropArr_;
    bool running_ = false;
    bool startDrop_ = false, dropArmed_ = false;  // the drain begins in the frame after a drop
};

class BloodBar final : public BloodBarBase {
public:
    BloodBar();
};

class WebBloodBar final : public BloodBarBase {
public:
    WebBloodBar();
};
