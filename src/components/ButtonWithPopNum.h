#pragma once

#include "platform/display/Sprite.h"

class Bitmap;
class TextField;

/// The count badge at the corner of a button or tab. It takes no touches.
class ButtonWithPopNum : public Sprite {
public:
    static constexpr int MaxNumLimit = 9;
    static constexpr std::string_view MaxNumShow = "N";

    ButtonWithPopNum();

    bool hasPrize() const { return count_ > 0; }
    /// Hidden for 0 or less; when `capped`, a count above the limit reads "N".
    void handlePrizeNum(int count, bool capped = true);
    /// From the corner of the control that it sits on.
    void resetPosition(int x, int y);

private:
    void build() override;

    Ref<Sprite> badge_;
    Ref<Bitmap> background_;
    Ref<TextField> number_;
    int count_ = 0;
};
