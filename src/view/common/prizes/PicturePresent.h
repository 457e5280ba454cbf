#pragma once

#include "view/common/prizes/GlowingPresent.h"

/// A reward button of one picture, with the caption "Collect" or none, and the glow; its reward says what a tap asks.
class PicturePresent : public GlowingPresent {
public:
    struct Look {
        const char *picture, *strip;
        Point glowPlace;
        int captionSize;  // 0 for no caption
        bool centred;     // the caption across the picture's foot, or from its left
        bool endsTouch;   // false: a press may also start the swipe of the bar that holds it
        bool boldCaption = true;
    };

    /// The gift box that says "Collect", of the phone and of the tablet: a press on the tablet's either ends the touch
    /// or may also start the swipe of its bar. The phone's events gift says it in plain letters.
    static const Look phoneGift, phoneEventGift, tabletGift, tabletGiftInTheSwipe;

    bool isEventTerminator() const override { return look_.endsTouch; }

protected:
    explicit PicturePresent(const Look& look) : look_(look) {}
    explicit PicturePresent(Look&&) = delete;  // the table is kept

private:
    void build() override;

    const Look& look_;
};
